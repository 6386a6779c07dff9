// The start-up of the services, on the services root's first frame: the
// dependency funnel, the backend's and the attribution's start, the hub's
// profile load, a bounded wait for the ad network and the backend, then the
// remote and packaged configuration, the master database with the online
// tables, and the attribution device id. What the game flow adds on top (the
// reward systems, the first level, the loading screen) joins this sequence
// where its comments say.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GameMaster;

namespace Tervalo {
class AdjustHelper;
}
namespace Tervalo::GameFramework {
class FirebaseManager;
class InAppReview;
class NewVersionChecker;
class OnlineConfig;
}  // namespace Tervalo::GameFramework

namespace content {

class ServicesBoot final : public engine::Component {
 public:
  static constexpr double kServiceWait = 3.0;  // seconds the ad network and the backend may take to start

  // Set by the services scene; a missing one skips its steps.
  engine::Ref<GameMaster> hub;
  engine::Ref<Tervalo::GameFramework::FirebaseManager> backend;
  engine::Ref<Tervalo::AdjustHelper> attribution;
  engine::Ref<Tervalo::GameFramework::InAppReview> review;
  engine::Ref<Tervalo::GameFramework::NewVersionChecker> versionChecker;
  engine::Ref<Tervalo::GameFramework::OnlineConfig> onlineConfig;

  /// The hub has loaded the profile.
  bool ProfileLoaded() const { return profileLoaded; }
  /// The whole start-up has run.
  bool Done() const { return done; }

  void Start() override { Run(StartUp()); }

 private:
  engine::Task<> StartUp();
  engine::Task<> WaitForAdNetwork();
  engine::Task<> WaitForBackend();
  engine::Task<> OnDoneLoadingDependencies();
  void InitRemoteConfig();
  /// The reward systems' tables, claim state, offline limits and notifications.
  void SetUpRewards();
  engine::Task<> GetOnlineConfig();
  void OnAdjustIDReturn(const std::string& id);

  bool profileLoaded = false;
  bool done = false;
};

}  // namespace content
