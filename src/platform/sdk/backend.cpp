/*
 * Turns a dependency status into text, and a configuration value's stored text into an integer, a
 * floating value or a flag. The three conversions read the same text independently and leave it
 * unchanged, so "1" converts to 1, 1.0 and true. Text that does not convert gives nullopt rather
 * than a default, which leaves the fallback to the caller.
 */
#include "platform/sdk/backend.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform::sdk {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

std::optional<int64_t> ConfigValue::LongValue() const {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // Requiring `at` to reach the end refuses trailing characters: "12 " and "1e3" stop early and
  // give nullopt. A number beyond the range of int64_t does too, through `error`.
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ConfigValue::DoubleValue() const {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string lower = text;
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
  // which it does not accept.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<std::string_view, 6> kTrue{"1", "true", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 7> kFalse{"0", "false", "f", "no", "n", "off", ""};
  if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end()) return true;
  if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end()) return false;
  return std::nullopt;
}

}  // namespace platform::sdk
