/*
 * Helpers that keep no state: text for amounts and times, reads of packaged files, links, Base64,
 * number parsing, curves and a coin flip. The file reads come as tasks that wait a frame first and
 * as plain calls that return at once. Malformed Base64 throws, while text that is not a number
 * gives the caller's fallback.
 */
#include "framework/common_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Tervalo::GameFramework {

namespace {

constexpr int kPlainExponentLow = -4;   // the smallest power of ten written as plain digits
constexpr int kPlainExponentHigh = 15;  // the smallest written with an exponent
constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr int kThousandMillion = 1'000'000'000;
// The thresholds sit ten times above the units, so that 9999 still shows whole.
constexpr int kThousandsFrom = 10'000;
constexpr int kMillionsFrom = 10'000'000;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3'600;
constexpr int kSecondsPerDay = 86'400;

constexpr std::string_view kTermsPath = "/term-conditions";
constexpr std::string_view kPrivacyPath = "/privacy-policy";
constexpr std::string_view kStoreDetailsPath = "/store/apps/details";

constexpr int kCoinSides = 100;  // FlipTheCoin draws in [0, 100) and wins from the middle on

// What a failed read of a packaged file reports, in the manner of a web request.
constexpr std::string_view kReadFailure = "ConnectionError";

void LogRead(const engine::Assets& assets, std::string_view filePath) {
  engine::LogInfo("[LoadFile]Read data from file: " + (assets.Root() / filePath).string());
}

}  // namespace

std::string CommonUtils::ConvertMoney(int money) {
  // Division drops the rest: 10,999 gives "10K" and 12,345,678 gives "12M". This top step starts
  // at its own unit, as ten times that would not fit a 32-bit int. Negative amounts fail every
  // test and are written whole.
  if (money >= kThousandMillion) return fmt::format("{}T", money / kThousandMillion);
  if (money >= kMillionsFrom) return fmt::format("{}M", money / kMillion);
  if (money >= kThousandsFrom) return fmt::format("{}K", money / kThousand);
  return fmt::format("{}", money);
}

std::string CommonUtils::GetTimerString(int totalSeconds) {
  // A countdown that has run past its end shows "00:00".
  const int seconds = std::max(totalSeconds, 0);
  const int d = seconds / kSecondsPerDay;
  const int h = seconds % kSecondsPerDay / kSecondsPerHour;
  const int m = seconds % kSecondsPerHour / kSecondsPerMinute;
  const int s = seconds % kSecondsPerMinute;
  // From a day on, only the days and the largest other unit that is not zero show: 90,000 s gives
  // "1d 1h", 86,460 s "1d 1m" and 86,405 s "1d 5s".
  if (d >= 1) {
    if (h >= 1) return fmt::format("{}d {}h", d, h);
    if (m >= 1) return fmt::format("{}d {}m", d, m);
    return fmt::format("{}d {}s", d, s);
  }
  // 3,661 s gives "01:01:01"; below an hour the hours go, so 61 s gives "01:01".
  if (h >= 1) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
  return fmt::format("{:02}:{:02}", m, s);
}

// The path is taken by value to last through the wait, but `assets` is a reference and must
// outlive the task.
engine::Task<> CommonUtils::LoadTextFileFromStreamingAsset(const engine::Assets& assets, std::string filePath,
                                                           TextCallback callbackDone) {
  LogRead(assets, filePath);
  co_await engine::NextFrame();  // a request completes in a later frame
  std::string error;
  std::optional<std::string> text = assets.ReadText(filePath, &error);
  if (!callbackDone) co_return;
  if (text) {
    callbackDone(true, std::move(*text));
  } else {
    // The text argument carries the error when the flag is false.
    callbackDone(false, fmt::format("[{}]{}", kReadFailure, error));
  }
}

engine::Task<> CommonUtils::LoadDataFileFromStreamingAsset(const engine::Assets& assets, std::string filePath,
                                                           DataCallback callbackDone) {
  LogRead(assets, filePath);
  co_await engine::NextFrame();
  std::optional<std::vector<uint8_t>> bytes = assets.ReadBytes(filePath);
  if (!callbackDone) co_return;
  const bool ok = bytes.has_value();
  // On failure the callback gets false and an empty optional.
  callbackDone(ok, std::move(bytes));
}

engine::Task<std::string> CommonUtils::LoadTextFileFromStreamingAssetAsync(const engine::Assets& assets,
                                                                           std::string fileName) {
  LogRead(assets, fileName);
  co_await engine::NextFrame();
  // A failed read and an empty file look the same to the caller.
  co_return assets.ReadText(fileName).value_or("");
}

std::string CommonUtils::LoadTextFileFromStreamingAsset(const engine::Assets& assets, std::string_view fileName) {
  return assets.ReadText(fileName).value_or("");
}

std::optional<std::vector<uint8_t>> CommonUtils::LoadDataFileFromStreamingAsset(const engine::Assets& assets,
                                                                                std::string_view fileName) {
  return assets.ReadBytes(fileName);
}

// The path brings its own slash, so `siteUrl` has to come without one at its end.
std::string CommonUtils::GetTermsURL(const LinkSettings& links) { return links.siteUrl + std::string(kTermsPath); }

std::string CommonUtils::GetPrivacyURL(const LinkSettings& links) { return links.siteUrl + std::string(kPrivacyPath); }

std::string CommonUtils::GetStoreUrl(const LinkSettings& links, std::string_view appId) {
  return fmt::format("{}{}?id={}", links.storeUrl, kStoreDetailsPath, appId);
}

std::string CommonUtils::EncodeBase64(std::string_view text) {
  // Four characters for each group of three bytes, a begun one included: 5 bytes need 8. The
  // encoder also writes a closing zero, which falls on the string's own terminator.
  std::string out(4 * ((text.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  out.resize(static_cast<size_t>(written));
  return out;
}

std::string CommonUtils::DecodeBase64(std::string_view base64) {
  // Checked first, as the buffer below is sized by whole groups of four.
  if (base64.size() % 4 != 0) throw std::invalid_argument("Base64 text of a length that is not a multiple of 4");
  std::string out(3 * (base64.size() / 4), '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
  if (written < 0) throw std::invalid_argument("text that is not Base64");
  // "TWE=" has given three bytes here, two of text and a zero. Its one '=' takes one byte off
  // below, so zeros that belong to the data stay.
  out.resize(static_cast<size_t>(written));
  // The block decoder counts the padding as zero bytes.
  for (size_t i = base64.size(); i > 0 && base64[i - 1] == '=' && !out.empty(); --i) out.pop_back();
  return out;
}

std::string CommonUtils::ConverDoubleToString(double value) {
  // These have no exponent for the steps below to find.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest digits that read back as the value, first as d.ddde-XX to learn the exponent.
  char buffer[64];
  const auto scientific = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(scientific.ptr - buffer));
  const size_t e = text.find('e');
  int exponent = 0;
  // from_chars reads a minus but not a plus, so for "1e+20" the reading starts after the sign and
  // for "1e-05" at it.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // Plain digits from 1E-04 up to below 1E+15; beyond them an exponent of at least two digits.
  if (exponent < kPlainExponentLow || exponent >= kPlainExponentHigh)
    return fmt::format("{}E{}{:02}", text.substr(0, e), exponent < 0 ? '-' : '+', std::abs(exponent));
  // 0.0001 comes here and stays "0.0001", while 0.00001 has become "1E-05" and 1e15 "1E+15". With
  // the exponent held to this range, the plain digits fit the buffer.
  const auto fixed = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  return std::string(buffer, fixed.ptr);
}

double CommonUtils::TryGetDouble(std::string_view text, double fallback) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts neither leading space nor a plus, so both are taken off beforehand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return fallback;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12abc" gives the fallback, and so does "1e999", which is
  // out of range.
  if (error != std::errc() || end != text.data() + text.size()) return fallback;
  return value;
}

float CommonUtils::Map(float current, float minFrom, float maxFrom, float minTo, float maxTo) {
  // Not clamped: from 0..10 to 0..100, 5 gives 50 and 15 gives 150. `minFrom` and `maxFrom` must
  // differ, as their difference divides.
  return (current - minFrom) / (maxFrom - minFrom) * (maxTo - minTo) + minTo;
}

glm::vec3 CommonUtils::GetBezierPoints(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                       const glm::vec3& p3, float t) {
  // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve starts at
  // p0 and ends at p3, and only pulls towards the two between.
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// Counts from 1: the second '/' in "a/b/c" is at index 3. With n of zero or less nothing matches
// and the result is -1, as when there are too few.
int CommonUtils::GetNthIndex(std::string_view s, char c, int n) {
  int seen = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == c && ++seen == n) return static_cast<int>(i);
  return -1;
}

// 50 to 99 win and 0 to 49 lose, fifty values each.
bool CommonUtils::FlipTheCoin(engine::Random& random) { return random.Range(0, kCoinSides) >= kCoinSides / 2; }

}  // namespace Tervalo::GameFramework
