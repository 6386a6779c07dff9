// The adapters through which the hub reaches the layers around it: the save
// and the preferences on the platform's data folder, remote values from the
// backend wrapper, ads from the ad wrapper and the audio-logo ads, analytics
// and attribution, views and the info popup, the hero database (the verified
// online copy or the packaged file), the renderer's quality as the display, and
// the effects of the services root. Also the host that the online tables and
// the online database ask for the profile and the cache folder.
//
// A component of the services root: the adapters live as long as the root,
// which outlives the hub beside it. Each adapter holds the service it wraps as
// a `Ref` and falls back quietly once that service is gone.
#pragma once

#include <memory>

#include "core/hub/game_master.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quorbel::Data {
class MemoryDatabase;
}

namespace Tervalo {
class AdjustHelper;
}

namespace Tervalo::GameFramework {
class AdWrapper;
class FirebaseManager;
class OdeeoAds;
class OnlineDataHost;
class OnlineDB;
class PopUpManager;
}  // namespace Tervalo::GameFramework

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct ServicesSetup;

class HubPorts final : public engine::Component {
 public:
  /// The services on the root that the adapters wrap.
  struct Wrapped {
    engine::Ref<Tervalo::GameFramework::FirebaseManager> backend;
    engine::Ref<Tervalo::GameFramework::AdWrapper> ads;
    engine::Ref<Tervalo::GameFramework::OdeeoAds> audioAds;
    engine::Ref<Tervalo::GameFramework::PopUpManager> popups;
    engine::Ref<Tervalo::AdjustHelper> attribution;
    engine::Ref<Tervalo::GameFramework::OnlineDB> onlineDatabase;
    engine::Ref<Tervalo::GameFramework::GameQualityOptions> quality;
  };

  /// The effect names that stand behind the hub's four effects, built from the
  /// world's effect library when it has one.
  static constexpr const char* kConfetti = "confetti";
  static constexpr const char* kBossAppears = "rage_aura";
  static constexpr const char* kNewCard = "level_up_glow";
  static constexpr const char* kOfflineCoins = "coin_sparkle";

  HubPorts(engine::World& world, const ServicesSetup& setup, Wrapped wrapped);
  ~HubPorts() override;

  /// The ports to hand to `GameMaster::Connect`; they stay valid while this lives.
  GameMaster::Ports Ports();
  /// Puts the hub's effects on `holder` (when the world has an effect library)
  /// and the hub behind the data host.
  void Attach(GameMaster& hub, engine::GameObject& holder);

  /// What the online tables and the online database ask of the hub.
  Tervalo::GameFramework::OnlineDataHost& DataHost();
  /// The master database that the hub took, or null before it has one.
  std::shared_ptr<const Quorbel::Data::MemoryDatabase> MasterDatabase() const;
  /// The display as the quality presets left it.
  DisplaySettings& Display();

 private:
  struct Adapters;
  std::unique_ptr<Adapters> adapters;
};

}  // namespace content
