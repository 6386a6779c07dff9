// One install of the game (a data folder that outlives its runs, and the
// remote configuration it is started with) and runs of the real game on it,
// played through the developer's driver one command at a time.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "battle/level/level.h"
#include "content/services/services_boot.h"
#include "core/hub/game_master.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"
#include "tools/drive/driver.h"

namespace content_test {

using Json = nlohmann::ordered_json;

constexpr int kMaxStartFrames = 600;  // ten seconds of frames: far more than the start-up takes

class Install {
 public:
  /// Starts later runs with `json` as their remote configuration file.
  void SetRemoteConfig(const std::string& json) {
    remoteConfig = (remoteFolder.Path() / "remote.json").string();
    std::ofstream(remoteConfig) << json;
  }
  /// Replaces a file of the data folder.
  void Write(const std::string& file, const std::string& bytes) const {
    std::ofstream(Folder() / file, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& file) const {
    std::ifstream in(Folder() / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  /// The lines of the event log, oldest first; only `service`'s unless it is empty.
  std::vector<Json> Events(std::string_view service = "analytics") const {
    std::vector<Json> lines;
    std::ifstream in(Folder() / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      Json event = Json::parse(line);
      if (service.empty() || event["service"] == service) lines.push_back(std::move(event));
    }
    return lines;
  }
  std::vector<std::string> Names(std::string_view service = "analytics") const {
    std::vector<std::string> names;
    for (const Json& event : Events(service)) names.push_back(event["name"]);
    return names;
  }

  std::filesystem::path Folder() const { return folder.Path(); }
  std::string remoteConfig;

 private:
  TempFolder folder;
  TempFolder remoteFolder;
};

class GameRun {
 public:
  /// `now`: the local wall time at the first frame, when not the driver's own.
  explicit GameRun(Install& install, std::string_view now = {})
      : driver(std::make_unique<quorbel::Driver>(
            quorbel::DriverOptions{.dataDir = install.Folder().string(),
                                   .remoteConfig = install.remoteConfig,
                                   .now = now.empty() ? quorbel::DriverOptions{}.now : std::string(now)})) {
    std::string error;
    started = driver->Start(&error);
    EXPECT_TRUE(started) << error;
  }

  /// Carries out one driver command; the state after it.
  Json Do(std::string_view command) { return Json::parse(driver->Execute(command)); }

  /// Runs frames until the start-up has come through: the services are up and
  /// a level waits for the player. False when it never does.
  bool WaitForStart() {
    for (int frame = 0; frame < kMaxStartFrames; ++frame) {
      const auto* boot = World().FindObjectOfType<content::ServicesBoot>(true);
      const auto* level = World().FindObjectOfType<Quorbel::Level>(true);
      if (boot && boot->Done() && level && level->GetState() > Quorbel::Level::State::LoadData) return true;
      driver->Step();
    }
    return false;
  }

  engine::World& World() { return driver->Game().World(); }
  GameMaster& Hub() {
    GameMaster* hub = World().FindObjectOfType<GameMaster>(true);
    EXPECT_NE(hub, nullptr);
    return *hub;
  }
  template <class T>
  T* Find() {
    return World().FindObjectOfType<T>(true);
  }

  std::unique_ptr<quorbel::Driver> driver;
  bool started = false;
};

/// Whether the state lists a control of that name.
inline bool HasControl(const Json& state, std::string_view name) {
  for (const Json& control : state["controls"])
    if (control["name"] == name) return true;
  return false;
}

/// Closes the daily reward that the first start of a day opens over a level
/// past the lessons, so that a test reaches the level's own controls.
inline void CloseDailyReward(GameRun& run) {
  constexpr int kPolls = 30;  // the popup opens within a second or two of the level
  for (int i = 0; i < kPolls; ++i) {
    const Json state = run.Do("wait 0.1");
    const Json& popups = state["popups"];
    const bool daily = std::find(popups.begin(), popups.end(), "DailyReward") != popups.end();
    if (daily && HasControl(state, "close")) {
      run.Do("wait 0.6");  // a popup still coming in does not close
      run.Do("tap close");
      run.Do("wait 0.6");
      return;
    }
  }
}

/// Whether a level of the game is running: the start-up has come through.
inline bool GameIsUp(const Json& state) {
  return state["game"] == "RUNNING" && !state["phase"].is_null() && state["level"].is_number();
}

}  // namespace content_test
