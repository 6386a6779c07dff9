/*
 * Checks local time parsing and the two clocks, one moved by hand and one reading the machine.
 * Results that depend on the time zone are taken while a TimeZone object holds TZ, which is state
 * of the whole process and is put back when the object goes.
 */
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_clock.h"

using namespace platform;

namespace {

// Sets TZ for one test and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) previous = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (previous)
      ::setenv("TZ", previous->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Empty if TZ was not set at all, so that the destructor removes it again instead of leaving an
  // empty value.
  std::optional<std::string> previous;
};

constexpr double kMarch1st2027 = 1803859200;  // 2027-03-01T00:00:00Z

// POSIX zone texts count hours west of Greenwich, so CET-1 is one hour ahead of UTC: 10:00 there
// is 09:00 UTC, with an offset of +3600. The last three cases must be refused: a day that does not
// exist, a space in place of the T, and plain words.
TEST(Clock, ReadsLocalTimesByTheTimeZone) {
  struct Case {
    const char* zone;
    const char* local;
    std::optional<double> utc;
    int offset;
  } cases[] = {
      {"UTC0", "2027-03-01T10:00:00", kMarch1st2027 + 10 * 3600, 0},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2027-03-01T10:00:00", kMarch1st2027 + 9 * 3600, 3600},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2027-07-01T12:00:00", 1814400000 + 10 * 3600, 7200},  // summer time
      {"EST5EDT,M3.2.0,M11.1.0", "2027-03-01T10:00:00", kMarch1st2027 + 15 * 3600, -5 * 3600},
      {"UTC0", "2027-02-31T10:00:00", std::nullopt, 0},
      {"UTC0", "2027-03-01 10:00:00", std::nullopt, 0},
      {"UTC0", "yesterday", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    TimeZone zone(c.zone);
    auto utc = ParseLocalTime(c.local);
    ASSERT_EQ(utc.has_value(), c.utc.has_value()) << c.zone << " " << c.local;
    if (!utc) continue;
    EXPECT_EQ(*utc, *c.utc) << c.zone << " " << c.local;
    VirtualClock clock(*utc);
    EXPECT_EQ(clock.LocalOffsetSeconds(), c.offset) << c.zone << " " << c.local;
  }
}

TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
  TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  VirtualClock clock(kMarch1st2027);
  EXPECT_EQ(clock.MonotonicSeconds(), 0);
  clock.Advance(90);
  clock.Advance(-30);  // time does not go back
  EXPECT_EQ(clock.UtcSeconds(), kMarch1st2027 + 90);
  EXPECT_EQ(clock.MonotonicSeconds(), 90);
  EXPECT_EQ(clock.LocalSeconds(), kMarch1st2027 + 90 + 3600);

  // Only the wall clock follows a date change; the monotonic time keeps its 90 seconds, so
  // measured durations do not jump.
  clock.SetUtc(kMarch1st2027 - 86400);  // the user sets the date back a day
  EXPECT_EQ(clock.UtcSeconds(), kMarch1st2027 - 86400);
  EXPECT_EQ(clock.MonotonicSeconds(), 90);
  clock.SetLocalOffset(-3 * 3600);
  EXPECT_EQ(clock.LocalOffsetSeconds(), -3 * 3600);
}

TEST(Clock, DesktopClocksReadTheMachine) {
  DesktopClock clock;
  EXPECT_NEAR(clock.UtcSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
  const double before = clock.MonotonicSeconds();
  // Two reads may fall on the same tick, so equal values are allowed.
  EXPECT_GE(clock.MonotonicSeconds(), before);
  TimeZone zone("UTC0");
  EXPECT_EQ(clock.LocalOffsetSeconds(), 0);
}

}  // namespace
