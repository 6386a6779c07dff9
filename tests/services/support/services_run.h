// One install of the game (its data folder, preferences, wall clock and events
// file) and the runs made on it: each run a world with the desktop forms of the
// outside SDKs provided to it and a services root. Frames go as the app's loop
// takes them: local background work is waited for, the ad network ticks, and
// the game steps unless an ad has paused it.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/desktop/sdk/desktop_sdks.h"
#include "services/support/memory_preferences.h"
#include "support/temp_folder.h"

namespace services_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSomeMorning = 1'800'000'000;  // 2027-01-15, UTC seconds

using Json = nlohmann::ordered_json;

class Install {
 public:
  /// Every line of the events file, oldest first; only `service`'s when given.
  std::vector<Json> Events(std::string_view service = {}) const {
    std::vector<Json> lines;
    std::ifstream in(folder.Path() / platform::DesktopSdks::kEventsFile);
    for (std::string line; std::getline(in, line);) {
      Json json = Json::parse(line);
      if (service.empty() || json["service"] == service) lines.push_back(std::move(json));
    }
    return lines;
  }
  /// The events of `service` named `name`.
  std::vector<Json> Named(std::string_view name, std::string_view service = "analytics") const {
    std::vector<Json> out;
    for (auto& e : Events(service))
      if (e["name"] == name) out.push_back(e);
    return out;
  }
  std::vector<std::string> Names(std::string_view service = "analytics") const {
    std::vector<std::string> out;
    for (auto& e : Events(service)) out.push_back(e["name"]);
    return out;
  }

  TempFolder folder;
  MemoryPreferences prefs;
  platform::VirtualClock clock{kSomeMorning};
};

class ServicesRun {
 public:
  explicit ServicesRun(Install& install, std::string remoteSource = {})
      : install(install),
        sdks({.dataFolder = install.folder.Path(),
              .remoteSource = std::move(remoteSource),
              .deviceId = "desktop-device"}),
        backend(sdks.backend),
        ads(sdks.ads),
        reachability(sdks.reachability),
        world(std::make_unique<engine::World>()) {
    world->Provide<platform::Preferences>(&install.prefs);
    world->Provide<platform::Clock>(&install.clock);
    sdks.ProvideTo(*world, [this](bool paused) { world->SetPaused(paused); });
  }
  ~ServicesRun() { world.reset(); }  // the run's objects go before the SDKs they use

  /// The persistent services root, filled by `build` (whose components wake
  /// once it has returned).
  template <class Build>
  engine::GameObject& Services(Build&& build) {
    engine::GameObject& root = world->Instantiate("Services", std::forward<Build>(build));
    return root;
  }

  void Frame(float seconds = kFrame) {
    sdks.BeforeFrame(seconds);
    if (!world->Paused()) world->Step(seconds);
    install.clock.Advance(seconds);
  }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }
  void Seconds(double seconds, float step = kFrame) { Frames(static_cast<int>(seconds / step + 0.5), step); }

  Install& install;
  platform::DesktopSdks sdks;
  platform::DesktopBackend& backend;
  platform::HouseAdNetwork& ads;
  platform::SwitchReachability& reachability;
  std::unique_ptr<engine::World> world;
};

}  // namespace services_test
