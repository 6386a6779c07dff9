// The game's part of the start-up, on the object of the game flow. The services
// run their own start-up beside it (the outside services, the profile, a bounded
// wait for the ad network and the backend, the remote and packaged
// configuration, the master database and the online tables); `Boot` puts the
// loading view ("GameLoading") up at once, with the darkening overlay below it
// so that the first level's transition begins dark, waits for that start-up to end,
// starts the game flow and takes the loading view down once the first level
// runs.
//
// Without a game flow the loading view goes as soon as the services are up and
// no level starts. A start-up that throws stops where it stands, the loading
// view still up.
#pragma once

#include <functional>

#include "core/flow/game.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class Boot : public engine::Component {
 public:
  /// Set by the scene; each may be left empty.
  engine::Ref<Game> mainGame;
  /// Whether the services' own start-up has run; unset counts as done.
  std::function<bool()> servicesReady;

  void Start() override { Run(StartUp()); }

  /// The loading view is down and, with a game flow, the first level runs.
  bool Done() const { return done; }

 private:
  engine::Task<> StartUp();
  /// Interstitials are spaced by the hub's own gates alone: the ad wrapper's
  /// spacing would refuse some of those the gates allow.
  void KeepAdSpacingOff();

  bool done = false;
};
