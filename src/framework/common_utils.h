// Shared utilities of the framework: the money and timer texts the player sees,
// reads of packaged files, the links of the settings popup, Base64 and small
// number helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/core/task.h"

namespace engine {
class Assets;
}

namespace Tervalo::GameFramework {

/// Where the links lead: settings of the deployment, not of the code.
struct LinkSettings {
  std::string siteUrl;   // the maker's web site, e.g. "https://example.com" (no trailing slash)
  std::string storeUrl;  // the app store's address, e.g. "https://store.example.com"
};

class CommonUtils {
 public:
  using TextCallback = std::function<void(bool ok, std::string text)>;
  using DataCallback = std::function<void(bool ok, std::optional<std::vector<uint8_t>> bytes)>;

  /// Gold as text: from 10,000 in thousands ("10K"), from 10,000,000 in
  /// millions ("10M"), from 1,000,000,000 in thousand millions ("2T"); the
  /// quotient is truncated and no decimals are shown.
  static std::string ConvertMoney(int money);
  /// A countdown: "1d 2h" (or "1d 5m", "1d 0s") from a day on, "01:02:03" from an
  /// hour on, "02:03" below; negative counts as 0.
  static std::string GetTimerString(int totalSeconds);

  /// Reads a packaged text file as a frame-stepped routine of the caller (hand
  /// it to `Component::StartRoutine`): logs "[LoadFile]Read data from file: "
  /// and the path, then in a later frame calls back (true, the text) or (false,
  /// "[reason]" and the error).
  static engine::Task<> LoadTextFileFromStreamingAsset(const engine::Assets& assets, std::string filePath,
                                                       TextCallback callbackDone);
  /// The same for bytes; on failure the callback gets (false, none).
  static engine::Task<> LoadDataFileFromStreamingAsset(const engine::Assets& assets, std::string filePath,
                                                       DataCallback callbackDone);
  /// The same read, awaited: "" when it fails.
  static engine::Task<std::string> LoadTextFileFromStreamingAssetAsync(const engine::Assets& assets,
                                                                       std::string fileName);
  /// Direct reads: the contents, or "" / none when there is no such file.
  static std::string LoadTextFileFromStreamingAsset(const engine::Assets& assets, std::string_view fileName);
  static std::optional<std::vector<uint8_t>> LoadDataFileFromStreamingAsset(const engine::Assets& assets,
                                                                            std::string_view fileName);

  static std::string GetTermsURL(const LinkSettings& links);    // site + "/term-conditions"
  static std::string GetPrivacyURL(const LinkSettings& links);  // site + "/privacy-policy"
  /// The store's page of the app: store + "/store/apps/details?id=" + appId.
  static std::string GetStoreUrl(const LinkSettings& links, std::string_view appId);

  /// Standard Base64 of the text's bytes, and back. Decoding text that is not
  /// Base64 throws `std::invalid_argument`.
  static std::string EncodeBase64(std::string_view text);
  static std::string DecodeBase64(std::string_view base64);

  /// The shortest text that reads back as the same number: plain digits, or
  /// below 1E-04 and from 1E+15 digits with an exponent ("1.5E+20").
  static std::string ConverDoubleToString(double value);
  /// The number in `text`, or `fallback` when it is empty or not a number.
  static double TryGetDouble(std::string_view text, double fallback);

  /// Maps `current` linearly from [minFrom, maxFrom] to [minTo, maxTo], unclamped.
  static float Map(float current, float minFrom, float maxFrom, float minTo, float maxTo);
  /// The cubic Bezier point of p0..p3 at t.
  static glm::vec3 GetBezierPoints(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                   float t);
  /// The index of the n-th `c` in `s` (n from 1), -1 when there are fewer.
  static int GetNthIndex(std::string_view s, char c, int n);
  /// True for half of the draws: a random integer in [0, 100) that is at least 50.
  static bool FlipTheCoin(engine::Random& random);
  /// Fisher-Yates: for n from the length down to 2, swaps element n - 1 with a
  /// random one of [0, n). The generator is handed in so that a seed repeats a game.
  template <class T>
  static void Shuffle(std::span<T> array, engine::Random& random) {
    for (int n = static_cast<int>(array.size()); n > 1; --n)
      std::swap(array[static_cast<size_t>(n - 1)], array[static_cast<size_t>(random.Range(0, n))]);
  }

  /// Platform questions of the other mobile system: never true here.
  static bool is_iOS_14_or_higher() { return false; }
  static bool is_iOS_14_5_or_higher() { return false; }
};

}  // namespace Tervalo::GameFramework
