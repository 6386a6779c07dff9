// The desktop forms of every outside SDK for one run of the game, made together
// and provided to its world in one call. Whoever runs the game (the window, the
// driver, the whole-game tests) owns one, keeps it longer than the world's
// objects, and calls `BeforeFrame` before every frame:
//
//   DesktopSdks sdks({.dataFolder = dir, .remoteSource = options.remoteConfig});
//   sdks.ProvideTo(world, [&](bool paused) { app.SetPaused(paused); });
//   ...each frame:
//   sdks.BeforeFrame(seconds);
//   if (!sdks.ads.Card()) app.Frame(seconds, screen);  // behind a card the game is paused
//
// The other desktop forms (vibration, links, notifications) report to
// `events.Sink()`, so that everything the game would send outside ends in the
// same file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/desktop/sdk/desktop_attribution.h"
#include "platform/desktop/sdk/desktop_backend.h"
#include "platform/desktop/sdk/desktop_review.h"
#include "platform/desktop/sdk/desktop_social.h"
#include "platform/desktop/sdk/event_log.h"
#include "platform/desktop/sdk/house_ads.h"
#include "platform/desktop/sdk/switch_reachability.h"

namespace engine {
class World;
}

namespace platform {

struct DesktopSdkOptions {
  std::filesystem::path dataFolder;  // where `events.jsonl` goes
  std::string remoteSource;          // a file or an http(s) address of the remote configuration; empty: none
  std::string deviceId = "desktop";  // what the attribution service calls this install
};

class DesktopSdks {
 public:
  static constexpr const char* kEventsFile = "events.jsonl";

  explicit DesktopSdks(const DesktopSdkOptions& options);

  /// Provides every SDK to `world`; the ad network pauses and resumes the game
  /// through `pause` (for instance `App::SetPaused`).
  void ProvideTo(engine::World& world, std::function<void(bool paused)> pause);
  /// Waits for local background work (a remote configuration read from a file),
  /// then lets the ad network report and run its clocks by `seconds`.
  void BeforeFrame(double seconds);

  EventLog events;
  DesktopBackend backend;
  HouseAdNetwork ads;
  DesktopAttribution attribution;
  DesktopSocial social;
  DesktopReviewStore review;
  SwitchReachability reachability;
};

}  // namespace platform
