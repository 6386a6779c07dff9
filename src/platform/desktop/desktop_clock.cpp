/*
 * Wall time comes from system_clock, which can jump when the date is set, and monotonic time from
 * steady_clock, which cannot go back.
 */
#include "platform/desktop/desktop_clock.h"

#include <chrono>

namespace platform {

double DesktopClock::UtcSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int DesktopClock::LocalOffsetSeconds() const { return LocalOffsetAt(UtcSeconds()); }

double DesktopClock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
