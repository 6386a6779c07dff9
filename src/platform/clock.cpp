/*
 * Converts between UTC seconds and local time by the C library's time zone rules.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace platform {

int LocalOffsetAt(double utcSeconds) {
  // Floor, not a plain cast, so times before 1970 round down as well: -0.5 becomes -1, not 0.
  const auto when = static_cast<time_t>(std::floor(utcSeconds));
  tm local{};
  // An instant that cannot be converted counts as having no offset.
  if (!localtime_r(&when, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

std::optional<double> ParseLocalTime(std::string_view text) {
  const std::string s(text);
  int year, month, day, hour, minute, second;
  char tail;
  // Six matches mean the %c found nothing after the seconds, and the length of 19 rules out short
  // fields such as "2027-3-1".
  if (s.size() != 19 ||
      std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // let the time zone say whether summer time applies
  const time_t when = mktime(&local);
  if (when == static_cast<time_t>(-1)) return std::nullopt;
  if (local.tm_mday != day || local.tm_mon != month - 1) return std::nullopt;  // "02-31" rolled over
  return static_cast<double>(when);
}

}  // namespace platform
