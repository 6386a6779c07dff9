// The formation string: the line-up of one board as text, as the profile saves
// the player's and the level table gives the enemy's. One entry per hero, its
// id and its seat number joined by "|"; entries joined by "_". "R0|1_M0|13" is
// a ranged hero on seat 1 and a melee hero on seat 13; an empty board is "".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorbel {

struct FormationEntry {
  std::string heroId;
  int seat = 1;  // from 1
  bool operator==(const FormationEntry&) const = default;
};

/// The entries in text order, each seat clamped onto 1..seatCount. An entry
/// without a "|", without an id, or whose seat is not a decimal number is
/// logged and skipped; an empty text is logged as "heroFormations null".
std::vector<FormationEntry> ReadFormation(std::string_view text, int seatCount);

/// The text of these entries, in order.
std::string WriteFormation(const std::vector<FormationEntry>& entries);

}  // namespace Quorbel
