// Chooses and loads the environment of a level: every block of levels
// (`GameMaster::oneMapLevel`, 10 by default) takes the next row of the
// environment table, round again past its end; the bonus level has one of its
// own. Keeps no state between calls.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/environment/environment_data.h"
#include "engine/core/task.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework {
class EnviDataCollection;
}

namespace Quorbel {

class EnvManager : public MonoSingleton<EnvManager> {
 public:
  static constexpr std::string_view PREFIX = "Environment_";
  static constexpr std::string_view kBonusId = "bonus";
  static constexpr std::string_view kFallbackId = "1";  // for a missing row or an empty id
  static constexpr int kDefaultLevelsPerEnvironment = 10;

  /// The environment of the main level `levelNumber` (from 1); null when its
  /// address has none or the load fails.
  engine::Task<std::shared_ptr<const EnvironmentData>> GetEnvironmentData(int levelNumber);
  /// The bonus level's environment, whatever the level.
  engine::Task<std::shared_ptr<const EnvironmentData>> GetBonusEnvironment();

  /// The address of the environment of level `levelNumber`: the table's row
  /// ((levelNumber - 1) / levelsPerEnvironment) mod its row count. A missing
  /// or empty table, a missing row or an empty id gives "Environment_1"; a
  /// block size below 1 counts as the default.
  static std::string EnvironmentAddress(const Tervalo::GameFramework::EnviDataCollection* table, int levelNumber,
                                        int levelsPerEnvironment);

 private:
  engine::Task<std::shared_ptr<const EnvironmentData>> Load(std::string address);
};

}  // namespace Quorbel
