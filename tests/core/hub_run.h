// One run of the hub on a data folder and preferences that outlive it, so that
// a test can quit, be killed and start again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fakes.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

struct HubRun {
  explicit HubRun(fakes::Files& files, fakes::Preferences& preferences, GameMaster::Ports more = {}) {
    world = std::make_unique<engine::World>();
    auto& object = world->CreateObject("Services");
    hub = &object.Add<GameMaster>();
    GameMaster::Ports ports = more;
    ports.files = &files;
    ports.preferences = &preferences;
    if (!ports.clock) ports.clock = &clock;
    hub->Connect(ports, AppSettings{});
    hub->Initialize();
  }
  UserProfile& Profile() { return hub->GetUserProfile(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step(1 / 60.0f);
  }

  fakes::Clock clock;
  std::unique_ptr<engine::World> world;
  GameMaster* hub = nullptr;
};

/// Collects the log while it lives, instead of printing it.
struct CapturedLog {
  CapturedLog() {
    previous = engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~CapturedLog() { engine::SetLogSink(std::move(previous)); }
  bool Has(std::string_view start) const {
    for (auto& line : lines)
      if (line.starts_with(start)) return true;
    return false;
  }
  std::vector<std::string> lines;
  engine::LogSink previous;
};
