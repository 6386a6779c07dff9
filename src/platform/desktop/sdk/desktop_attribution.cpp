/*
 * Writes the start and the tracked events to the event log, and answers attribution questions from
 * one fixed record once started.
 */
#include "platform/desktop/sdk/desktop_attribution.h"

namespace platform {

namespace {
const sdk::AttributionInfo kOrganic{.network = "Organic", .campaign = {}, .adgroup = {}, .creative = {}};
}

void DesktopAttribution::Start(const sdk::AttributionConfig& config) {
  // A second start is ignored whole: nothing is logged and its callback is not called.
  if (started) return;
  // Set before the callback below, which runs inside `Start` and may already ask for `Adid` or
  // `CurrentAttribution`.
  started = true;
  const EventParam fields[] = {
      {"app_token", config.appToken},
      {"environment",
       std::string(config.environment == sdk::AttributionEnvironment::Production ? "production" : "sandbox")},
  };
  events.Append("attribution", "start", fields);
  if (config.attributionChanged) config.attributionChanged(kOrganic);
}

void DesktopAttribution::TrackEvent(const std::string& token) {
  const EventParam field{"token", token};
  events.Append("attribution", "event", std::span(&field, 1));
}

std::optional<sdk::AttributionInfo> DesktopAttribution::CurrentAttribution() const {
  if (!started) return std::nullopt;
  return kOrganic;
}

}  // namespace platform
