#include "platform/notifications.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace platform {

std::string LocalTimeText(double localSeconds) {
  // The seconds already are the local wall clock: read them as UTC, with no zone applied.
  const std::time_t at = static_cast<std::time_t>(std::floor(localSeconds));
  std::tm parts{};
  gmtime_r(&at, &parts);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace platform
