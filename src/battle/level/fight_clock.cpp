/*
 * Banks added time as whole microseconds and pays it out in fixed steps.
 */
#include "battle/level/fight_clock.h"

#include <cmath>

namespace Quorbel {

void FightClock::Add(double seconds) {
  if (seconds > 0) owed += std::llround(seconds * 1e6);
}

bool FightClock::TakeStep() {
  // A remainder stays owed: 25000 gives two steps and keeps 5000.
  if (owed < kStepMicros) return false;
  owed -= kStepMicros;
  ++taken;
  return true;
}

}  // namespace Quorbel
