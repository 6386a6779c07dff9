// The machine's own clocks.
#pragma once

#include "platform/clock.h"

namespace platform {

class DesktopClock final : public Clock {
 public:
  double UtcSeconds() const override;
  int LocalOffsetSeconds() const override;
  double MonotonicSeconds() const override;
};

}  // namespace platform
