// Time from outside the game: the wall clock (for daily rewards and timers that
// run while the game is closed) and a monotonic clock (for frame steps). Seconds.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since 1970-01-01 00:00 UTC.
  virtual double UtcSeconds() const = 0;
  /// Local time minus UTC at this moment, by the time zone (`TZ`); DST included.
  virtual int LocalOffsetSeconds() const = 0;
  /// Seconds from an arbitrary start; never goes back.
  virtual double MonotonicSeconds() const = 0;

  /// The local wall clock as seconds since 1970-01-01 00:00 local time.
  double LocalSeconds() const { return UtcSeconds() + LocalOffsetSeconds(); }
};

/// Local time minus UTC at the instant `utcSeconds`, by `TZ`.
int LocalOffsetAt(double utcSeconds);

/// Reads a local time "2027-03-01T10:00:00" (by `TZ`) as UTC seconds; nullopt
/// when it is not such a time.
std::optional<double> ParseLocalTime(std::string_view text);

/// A clock that only moves when told: for tests and the driver. Both clocks move
/// together; the local offset follows `TZ` at the virtual moment unless fixed.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double utcSeconds = 0) : utc(utcSeconds) {}

  double UtcSeconds() const override { return utc; }
  int LocalOffsetSeconds() const override { return fixedOffset ? *fixedOffset : LocalOffsetAt(utc); }
  double MonotonicSeconds() const override { return monotonic; }

  /// Moves both clocks on; a negative step is ignored, as time does not go back.
  void Advance(double seconds) {
    if (!(seconds > 0)) return;
    utc += seconds;
    monotonic += seconds;
  }
  /// Sets the wall clock alone, as a user changing the device's date does.
  void SetUtc(double utcSeconds) { utc = utcSeconds; }
  /// Fixes the local offset; nullopt follows `TZ` again.
  void SetLocalOffset(std::optional<int> seconds) { fixedOffset = seconds; }

 private:
  double utc;
  double monotonic = 0;
  std::optional<int> fixedOffset;
};

}  // namespace platform
