// The seats of a board in the level's space. A seat is (row, col): row 0 to
// rowSeatNum - 1 along +x, col 0 to colSeatNum - 1 along +z. Seats are also
// numbered from 1, row by row within a col: seat = row + col * rowSeatNum + 1,
// so with 5 x 3 seats, 1 to 5 are col 0, 6 to 10 col 1 and 11 to 15 col 2.
#pragma once

#include <glm/glm.hpp>

namespace Quorbel {

struct Seat {
  int row = 0;
  int col = 0;
  bool operator==(const Seat&) const = default;
};

/// No seat: what a full board's free-seat search gives, and the tutorial's "place nothing".
inline constexpr Seat kNoSeat{-1, -1};

struct SeatGrid {
  glm::vec3 origin{0.0f};  // the board's corner, world units
  int boardWidth = 0;      // world units along x
  int boardHigh = 0;       // world units along z
  int rowSeatNum = 0;
  int colSeatNum = 0;
  float rowSeatLength = 0;  // boardWidth / rowSeatNum in whole units; 0 without seats
  float colSeatLength = 0;

  /// Sizes as the level gives them; the seat lengths are whole-number divisions.
  static SeatGrid Sized(int boardWidth, int boardHigh, int rowSeatNum, int colSeatNum, glm::vec3 origin = {});

  int SeatCount() const { return rowSeatNum * colSeatNum; }
  /// The centre of a seat.
  glm::vec3 Centre(Seat seat) const;
  /// The seat under a world position, clamped onto the board (y is ignored);
  /// a position exactly between two rows or cols goes to the even one.
  Seat SeatAt(glm::vec3 position) const;
  int SeatNumber(Seat seat) const { return seat.row + seat.col * rowSeatNum + 1; }
  /// The seat of a number, clamped onto seat 1 and the last seat.
  Seat FromSeatNumber(int number) const;
  /// Index of the seat's tile: tiles are made row by row, col inner.
  int TileIndex(Seat seat) const { return seat.row * colSeatNum + seat.col; }
};

}  // namespace Quorbel
