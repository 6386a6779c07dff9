// One hero of the master data: its stats, its chain and its card. Rows are
// owned by the database's hero table and shared by reference with every reader;
// they are read-only except for the bonus level, which rewrites ATK, HP and Gold
// of its enemy heroes for the rest of the run.
#pragma once

#include <cstdint>
#include <string>

namespace Quorbel::Data {

/// The fields in the order the database file writes them.
struct CharacterData {
  static constexpr const char* kTableName = "CharacterData";

  std::string ID;            // unique key; also the hero's pool name and sprite key
  std::string Name;          // display name on cards, warnings and boss bars
  std::string Group;         // id of the merge chain that holds the hero
  int32_t ATK = 0;           // damage of one hit
  int32_t HP = 0;            // hit points at the start of a fight
  float SPD = 0;             // attack animation speed factor
  int32_t Stars = 0;         // stars on the hero card
  float Power = 0;           // carried with the row; nothing reads it
  int32_t CardType = 0;      // the card's frame kind, as a sprite suffix
  int32_t Gold = 0;          // gold the hero is worth over its whole HP
  float SkillRate = 0;       // skill damage as a multiple of ATK
  std::string SkillTrigger;  // "TYPE|value" entries joined by "_"; blank: no skill
  int32_t Ads = 0;           // rewarded ads a collection card asks for one copy

  bool operator==(const CharacterData&) const = default;
};

}  // namespace Quorbel::Data
