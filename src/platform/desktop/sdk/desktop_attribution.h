// Attribution on the desktop: every event goes to the event log. The device id
// is known as soon as the SDK has started, and every player is organic.
#pragma once

#include <string>

#include "platform/desktop/sdk/event_log.h"
#include "platform/sdk/attribution.h"

namespace platform {

class DesktopAttribution final : public sdk::Attribution {
 public:
  /// `deviceId` is what the service would call this install.
  DesktopAttribution(EventLog& events, std::string deviceId) : events(events), deviceId(std::move(deviceId)) {}

  void Start(const sdk::AttributionConfig& config) override;
  void TrackEvent(const std::string& token) override;
  std::string Adid() const override { return started ? deviceId : std::string(); }
  std::optional<sdk::AttributionInfo> CurrentAttribution() const override;

 private:
  EventLog& events;
  std::string deviceId;
  bool started = false;
};

}  // namespace platform
