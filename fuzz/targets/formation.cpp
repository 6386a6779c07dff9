#include "battle/board/formation.h"

#include <string>

#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

namespace {

constexpr int kBoardSeats = 15;  // a 5 x 3 board

}  // namespace

void Formation(std::span<const uint8_t> data) {
  const std::string text(data.begin(), data.end());
  const std::vector<FormationEntry> entries = ReadFormation(text, kBoardSeats);
  for (const FormationEntry& entry : entries) {
    if (entry.heroId.empty()) throw Broken("a formation entry without a hero");
    if (entry.seat < 1 || entry.seat > kBoardSeats) throw Broken("a formation seat off the board");
  }
  // The board saves what it read; the saved text must read to the same line-up.
  if (ReadFormation(WriteFormation(entries), kBoardSeats) != entries)
    throw Broken("a formation does not read back as it was written");
}

}  // namespace Quorbel::Fuzz
