/*
 * Holds the fixed table that pairs target names with their entry functions, and swaps the engine's
 * log sink for one that drops its messages.
 */
#include "engine/core/log.h"
#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

std::span<const Target> AllTargets() {
  static constexpr Target kTargets[] = {
      {"database", Database},
      {"tables", Tables},
      {"save", Save},
      {"formation", Formation},
      {"skill_trigger", SkillTrigger},
      {"remote_config", RemoteConfig},
  };
  return kTargets;
}

void SilenceLog() {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

}  // namespace Quorbel::Fuzz
