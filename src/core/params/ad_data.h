// The ad gates: from which profile level the banner and the level interstitials
// show, and how far apart level interstitials are. Read as JSON from remote
// configuration at start-up; keys that are absent keep these defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tervalo::GameFramework {

struct AdData {
  int BannerLevel = 2;                // profile level (from 0) of the first banner
  int InterstitialHighRevLevel = 10;  // a second gate that nothing uses
  int AllInterstitialLevel = 20;      // level interstitials, resume ads and audio ads from here
  int StartDelayInterTimer = 120;     // seconds before the run's first level interstitial
  int DelayInterTimer = 120;          // seconds between two level interstitials
};

/// Nullopt, with the reason in `error`, for text that is not such a record or
/// holds a negative level or delay.
std::optional<AdData> ParseAdData(std::string_view text, std::string* error = nullptr);

}  // namespace Tervalo::GameFramework
