// The level table (one row per level, found by the level index) and the boss
// table (one row per bonus level, found by the bonus-level index).
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/config_base.h"

namespace Tervalo::GameFramework {

struct LevelDataData {
  int32_t Level = 0;            // the level's number as written; kept, never read
  std::string BoosterData;      // the group ids the shop offers, joined by "|"
  std::string EnemyFormations;  // the enemy formation string
  std::string RetryBonus;       // "N|X": every (N + 1)th loss in a row offers the multiplier X
  int32_t WinReward = 0;        // gold a won level pays on top of the fight's

  bool operator==(const LevelDataData&) const = default;
};

/// A bonus level: its first cell is both Level and BoosterData, and it pays no WinReward.
struct BossDataData : LevelDataData {};

/// Cells: Level, BoosterData, EnemyFormations, RetryBonus, WinReward.
class LevelDataCollection : public ConfigBase<LevelDataData> {
 public:
  std::optional<std::vector<LevelDataData>> LoadDataFromText(std::string_view tx) const override;
  std::unique_ptr<ConfigTable> CreateEmpty() const override { return std::make_unique<LevelDataCollection>(); }
};

/// Cells: Level (also BoosterData), EnemyFormations, RetryBonus.
class BossDataCollection : public ConfigBase<BossDataData> {
 public:
  std::optional<std::vector<BossDataData>> LoadDataFromText(std::string_view tx) const override;
  std::unique_ptr<ConfigTable> CreateEmpty() const override { return std::make_unique<BossDataCollection>(); }
};

}  // namespace Tervalo::GameFramework
