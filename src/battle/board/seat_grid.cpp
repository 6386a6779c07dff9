/*
 * Maps between seats, seat numbers and world positions, all from the sizes and origin that Sized
 * stores. Positions coming in are clamped onto the board, but Centre and the numbering trust the
 * seat they are given.
 */
#include "battle/board/seat_grid.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {

namespace {

/// Nearest integer, halves to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

SeatGrid SeatGrid::Sized(int boardWidth, int boardHigh, int rowSeatNum, int colSeatNum, glm::vec3 origin) {
  SeatGrid grid;
  grid.origin = origin;
  grid.boardWidth = boardWidth;
  grid.boardHigh = boardHigh;
  grid.rowSeatNum = rowSeatNum;
  grid.colSeatNum = colSeatNum;
  // Whole units: a size that does not divide evenly leaves its remainder off the seats.
  const int rowLength = rowSeatNum != 0 ? boardWidth / rowSeatNum : 0;
  const int colLength = colSeatNum != 0 ? boardHigh / colSeatNum : 0;
  grid.rowSeatLength = static_cast<float>(rowLength);
  grid.colSeatLength = static_cast<float>(colLength);
  return grid;
}

glm::vec3 SeatGrid::Centre(Seat seat) const {
  return origin + glm::vec3(rowSeatLength * static_cast<float>(seat.row) + rowSeatLength * 0.5f, 0.0f,
                            colSeatLength * static_cast<float>(seat.col) + colSeatLength * 0.5f);
}

Seat SeatGrid::SeatAt(glm::vec3 position) const {
  auto along = [](float offset, float length, int count) {
    if (count <= 0) return 0;
    // Counts in seat lengths from the centre of seat 0, so rounding picks the nearest centre. With
    // length 2, offset 3.8 gives 1.4 and seat 1, while offset 4 gives 1.5 and seat 2. A zero
    // length would divide by zero, so it gives seat 0.
    const float steps = length != 0 ? (offset - length * 0.5f) / length : 0.0f;
    return std::clamp(RoundHalfEven(steps), 0, count - 1);
  };
  return {along(position.x - origin.x, rowSeatLength, rowSeatNum),
          along(position.z - origin.z, colSeatLength, colSeatNum)};
}

Seat SeatGrid::FromSeatNumber(int number) const {
  if (rowSeatNum <= 0 || colSeatNum <= 0) return {};
  const int index = std::clamp(number - 1, 0, SeatCount() - 1);
  // With 5 x 3 seats, number 7 is index 6, so row 1 and col 1.
  return {index % rowSeatNum, index / rowSeatNum};
}

}  // namespace Quorbel
