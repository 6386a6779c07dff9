/*
 * Maps each hero state to a string literal, so the returned view stays valid for the whole
 * program.
 */
#include "battle/heroes/hero_state.h"

namespace Quorbel {

std::string_view ToString(HeroState state) {
  switch (state) {
    case HeroState::IDLE:
      return "IDLE";
    case HeroState::SELECT_HERO:
      return "SELECT_HERO";
    case HeroState::FIND_TARGET:
      return "FIND_TARGET";
    case HeroState::RUN:
      return "RUN";
    case HeroState::ATTACK:
      return "ATTACK";
    case HeroState::DIE:
      return "DIE";
    case HeroState::WIN:
      return "WIN";
    case HeroState::LOSE:
      return "LOSE";
    case HeroState::RAGE:
      return "RAGE";
    case HeroState::TRIGGER_SKILL:
      return "TRIGGER_SKILL";
  }
  // Reached only by a number cast to HeroState that matches no member.
  return "?";
}

}  // namespace Quorbel
