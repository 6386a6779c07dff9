/*
 * Fills a local record through the shared field reader, so that a fault in one field discards the
 * values already read instead of handing back a mixture.
 */
#include "core/params/ad_data.h"

#include "core/params/json_fields.h"

namespace Tervalo::GameFramework {

std::optional<AdData> ParseAdData(std::string_view text, std::string* error) {
  AdData d;
  JsonFields f(text);
  f.Int("BannerLevel", d.BannerLevel, 0);
  f.Int("InterstitialHighRevLevel", d.InterstitialHighRevLevel, 0);
  f.Int("AllInterstitialLevel", d.AllInterstitialLevel, 0);
  f.Int("StartDelayInterTimer", d.StartDelayInterTimer, 0);
  f.Int("DelayInterTimer", d.DelayInterTimer, 0);
  if (!f.Ok()) {
    if (error) *error = f.Error();
    return std::nullopt;
  }
  return d;
}

}  // namespace Tervalo::GameFramework
