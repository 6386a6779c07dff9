// The states a hero goes through: picked up and dropped before the fight, then
// the fighting cycle, then a pose at the end.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quorbel {

enum class HeroState : int32_t {
  IDLE = 0,
  SELECT_HERO = 1,
  FIND_TARGET = 2,
  RUN = 3,
  ATTACK = 4,
  DIE = 5,
  WIN = 6,
  LOSE = 7,
  RAGE = 8,
  TRIGGER_SKILL = 9,
};

/// The member's name, for logs and tests.
std::string_view ToString(HeroState state);

/// A state that nothing late (an animation event, a contact) may take a hero out of.
constexpr bool IsFinalState(HeroState state) {
  return state == HeroState::DIE || state == HeroState::WIN || state == HeroState::LOSE;
}

}  // namespace Quorbel
