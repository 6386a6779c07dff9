/*
 * Builds the desktop services around one shared event log, hands their addresses to a world, and
 * moves the backend and the ad network on before each frame.
 */
#include "platform/desktop/sdk/desktop_sdks.h"

#include "engine/scene/world.h"

namespace platform {

// Members are built in their declaration order, where `events` comes first, so the log exists
// before the services that refer to it.
DesktopSdks::DesktopSdks(const DesktopSdkOptions& options)
    : events(options.dataFolder / kEventsFile),
      backend(events, options.remoteSource),
      attribution(events, options.deviceId),
      social(events),
      review(events) {}

void DesktopSdks::ProvideTo(engine::World& world, std::function<void(bool paused)> pause) {
  world.Provide<sdk::Backend>(&backend);
  world.Provide<sdk::AdServices>(&ads);
  world.Provide<sdk::AudioAds>(&ads.Audio());
  world.Provide<sdk::Attribution>(&attribution);
  world.Provide<sdk::Social>(&social);
  world.Provide<sdk::ReviewStore>(&review);
  world.Provide<sdk::Reachability>(&reachability);
  ads.pauseApp = std::move(pause);
}

void DesktopSdks::BeforeFrame(double seconds) {
  backend.WaitForLocalWork();
  ads.Tick(seconds);
}

}  // namespace platform
