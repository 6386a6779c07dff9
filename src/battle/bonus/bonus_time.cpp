/*
 * Reads the wall clock and formats a wait as text for the bonus level's countdown.
 */
#include "battle/bonus/bonus_time.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "platform/clock.h"

namespace Quorbel {

namespace {

constexpr int kHour = 3600;
constexpr int kMinute = 60;

}  // namespace

double NowInSeconds(const engine::World& world) {
  const auto* clock = world.Service<platform::Clock>();
  return clock ? clock->UtcSeconds() : 0;
}

std::string WaitText(int seconds) {
  // Minutes within the hour: 3725 leaves 125 after the hour, so 2, and the text is "01:02:05".
  const int minutes = seconds % kHour / kMinute;
  if (seconds < kHour) return fmt::format("{:02}:{:02}", minutes, seconds % kMinute);
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, minutes, seconds % kMinute);
}

}  // namespace Quorbel
