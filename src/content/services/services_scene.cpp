/*
 * Puts the services root together in one pass and ties its services to each other.
 * BuildServicesScene first provides the platform to the world, registers the views and reads the
 * settings, then instantiates the root with FillRoot as its builder. FillRoot configures the
 * outside wrappers, hands them to HubPorts as pointers, connects the hub through those ports, and
 * gives ServicesBoot the references its start-up works with. The links read fields in Awake that
 * FillRoot sets after Add, so the wiring relies on Awake running after the builder. PlayerGold
 * later finds the hub again through ServicesBoot.
 */
#include "content/services/services_scene.h"

#include <string>
#include <vector>

#include "content/services/hub_ports.h"
#include "content/services/service_views.h"
#include "content/services/services_boot.h"
#include "content/services/services_setup.h"
#include "core/app_settings.h"
#include "core/hub/game_master.h"
#include "core/quality/game_quality_options.h"
#include "core/rewards/reward_systems.h"
#include "data/online/online_config.h"
#include "data/online/online_data_host.h"
#include "data/online/online_db.h"
#include "data/tables/config_manager.h"
#include "data/tables/config_manager_v2.h"
#include "data/tables/packaged_tables.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/asset_manager.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/message_bus.h"
#include "framework/scene_loader_manager.h"
#include "framework/sound/sound_helper.h"
#include "framework/ui/pop_up_manager.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/vibrator.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/odeeo_ads.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/attribution/facebook_manager.h"
#include "services/backend/firebase_manager.h"
#include "services/review/in_app_review.h"
#include "services/review/new_version_checker.h"
#include "services/services_root.h"

namespace content {

namespace gf = Tervalo::GameFramework;

namespace {

constexpr int kTargetFrameRate = 60;  // frames a second at start-up
constexpr const char* kQualityTable = "quality.json";
constexpr const char* kAudioAdKey = "quorbel-house-audio";  // the app's key with the audio-logo SDK
constexpr const char* kAttributionAppToken = "qrbl7house1";

// Attribution milestones: the event token sent when the count, day or level is reached.
const std::vector<Tervalo::AdjustEventInfo> kAdsCompleted{{10, "adc010"}, {25, "adc025"}, {50, "adc050"}};
const std::vector<Tervalo::AdjustEventInfo> kRewardedCompleted{{5, "rwc005"}, {15, "rwc015"}, {30, "rwc030"}};
const std::vector<Tervalo::AdjustEventInfo> kLoginDays{{1, "day001"}, {3, "day003"}, {7, "day007"}};
// Unlike the three lists above, which go to the attribution wrapper, this one goes to the hub as
// android_level_up.
const std::vector<AdjustEventInfo> kLevelsReached{{5, "lvl005"}, {10, "lvl010"}, {20, "lvl020"}, {50, "lvl050"}};
constexpr const char* kFirstOpenToken = "open01";

// The online tables: the remote key that announces each, and its cache file.
const std::vector<gf::OnlineConfigData> kOnlineTables{
    {"LevelConfig", "level_config_online.csv", ConfigManagerConfigName::LevelConfig},
    {"PurchaseConfig", "purchase_config_online.csv", ConfigManagerConfigName::PurchaseConfig},
    {"BossConfig", "boss_config_online.csv", ConfigManagerConfigName::BossConfig},
};

// Passes on the addresses of the setup's objects, not copies, so they must outlive the world's use
// of them. It runs before the views and the root are built, so that a component can look these
// services up as early as its Awake. The assets are not provided here; FillRoot hands them
// directly to the services that need them.
void ProvidePlatform(engine::World& world, const ServicesSetup& setup) {
  world.Provide<platform::Clock>(&setup.clock);
  world.Provide<platform::FileSystem>(&setup.files);
  world.Provide<platform::Preferences>(&setup.preferences);
  world.Provide<platform::Vibrator>(&setup.vibrator);
  world.Provide<platform::Links>(&setup.links);
  world.Provide<platform::Notifications>(&setup.notifications);
}

// The file counts as a whole or not at all: with a good packageId but a number as storeUrl,
// parsing fails and each field, packageId included, takes its built-in value. Either failure is
// logged with its reason, and the build goes on.
AppSettings ReadSettings(const engine::Assets& assets) {
  std::string error;
  auto text = assets.ReadText(AppSettings::kFileName, &error);
  if (!text) {
    engine::LogError("Settings: " + error + "; the built-in settings apply");
    return {};
  }
  auto settings = ParseAppSettings(*text, &error);
  if (!settings) {
    engine::LogError(std::string("Settings: ") + AppSettings::kFileName + ": " + error +
                     "; the built-in settings apply");
    return {};
  }
  return *settings;
}

/// A child of the root named after its one service, as the services' own are.
template <class T>
T& AddService(engine::GameObject& root, const char* name) {
  // The returned reference lets the caller fill in the service's fields or pass its address on.
  // Each call creates a child without looking for an existing one, so a service must be added just
  // once.
  return root.CreateChild(name).Add<T>();
}

/// Provides the hub's data host to the world while the adapters behind it live.
class DataHostLink final : public engine::Component {
 public:
  // Not owned: it points to what HubPorts on the same root returns from DataHost(), and it has to
  // be set before Awake provides it.
  gf::OnlineDataHost* host = nullptr;
  void Awake() override { GetWorld().Provide<gf::OnlineDataHost>(host); }
  void OnDestroy() override {
    engine::World& world = GetWorld();
    // The host is withdrawn only while the world still holds this very one; a host that something
    // else has provided in the meantime stays in place.
    if (world.Service<gf::OnlineDataHost>() == host) world.Provide<gf::OnlineDataHost>(nullptr);
  }
};

/// Wires the scene loader's funnel steps to analytics for as long as the root lives.
class FunnelLink final : public engine::Component {
 public:
  // Read once, in Awake: a loader assigned later would get no subscription, and an empty reference
  // leaves the funnel unlogged.
  engine::Ref<gf::UI::SceneLoaderManager> loader;
  void Awake() override {
    if (auto* l = loader.Get())
      l->onFunnelEvent.Subscribe(*this, [](std::string_view step) { gf::AnalyticsHelper::LogFunnelEvent(step); });
  }
};

// The order follows the wiring: a service is created before its address is taken. The wrappers,
// the popups, the online database and the quality options therefore come before HubPorts, the
// ports before the hub's Connect, and the hub before ServicesBoot.
void FillRoot(engine::GameObject& root, const ServicesSetup& setup, const AppSettings& settings) {
  engine::World& world = root.GetWorld();
  root.Add<GlobalServices>();

  // The outside services' wrappers.
  const gf::ServiceComponents services = gf::AddServiceComponents(root);
  // The local names refer to the components on the root, so a field set through them configures
  // the service itself.
  gf::FirebaseManager& backend = services.backend;
  backend.enableFirebaseRemoteConfig = true;
  backend.enableAuthentication = true;
  services.audioAds.androidID = kAudioAdKey;
  Tervalo::AdjustHelper& attribution = services.attribution;
  attribution.androidAppToken = kAttributionAppToken;
  attribution.firstOpenToken_and = kFirstOpenToken;
  attribution.androidAdCompleteCount = kAdsCompleted;
  attribution.androidAdRWCompleteCount = kRewardedCompleted;
  attribution.androidLoginDays = kLoginDays;

  // The studio layer.
  auto& popups = AddService<gf::PopUpManager>(root, "PopUpManager");
  AddService<gf::SoundHelper>(root, "SoundHelper");
  AddService<gf::HapticManager>(root, "HapticManager");
  AddService<gf::AssetManager>(root, "AssetManager").assets = &setup.assets;
  AddService<gf::MessageBus>(root, "MessageBus");
  auto& loader = AddService<gf::UI::SceneLoaderManager>(root, "SceneLoaderManager");
  root.Add<FunnelLink>().loader = &loader;

  // Quality presets and their frame-rate meter.
  engine::GameObject& qualityObject = root.CreateChild("GameQualityOptions");
  auto& quality = qualityObject.Add<gf::GameQualityOptions>();
  auto& meter = qualityObject.Add<gf::FPSDisplay>();
  // The meter and the options each need the other, so both are created first and then tied in both
  // directions.
  meter.SetOptions(&quality);
  quality.SetFpsDisplay(&meter);

  // The tuning tables, their online copies and the online database.
  auto& tables = AddService<ConfigManager>(root, "ConfigManager");
  // The packaged tables are read here, while the root is being built, so that ConfigManager holds
  // them before the hub is connected and before the start-up sequence runs.
  tables.listCofData = gf::LoadPackagedConfigs(setup.assets);
  AddService<gf::ConfigManagerV2>(root, "ConfigManagerV2");
  auto& onlineTables = AddService<gf::OnlineConfig>(root, "OnlineConfig");
  onlineTables.onlineConfigDatas = kOnlineTables;
  auto& onlineDatabase = AddService<gf::OnlineDB>(root, "OnlineDB");

  // The hub, through its adapters.
  auto& ports = root.Add<HubPorts>(world, setup,
                                   HubPorts::Wrapped{.backend = &backend,
                                                     .ads = &services.ads,
                                                     .audioAds = &services.audioAds,
                                                     .popups = &popups,
                                                     .attribution = &attribution,
                                                     .onlineDatabase = &onlineDatabase,
                                                     .quality = &quality});
  auto& hub = AddService<GameMaster>(root, "GameMaster");
  hub.allowAutoQuality = true;
  hub.android_level_up = kLevelsReached;
  // Taken once and used for both the hub and the quality options, so the two work with the same
  // display and analytics ports.
  const GameMaster::Ports hubPorts = ports.Ports();
  // The hub and its adapters refer to each other: the ports exist first, the hub connects to them,
  // and only then does Attach give the adapters the finished hub together with the object for
  // effects.
  hub.Connect(hubPorts, settings);
  ports.Attach(hub, root.CreateChild("Effects"));
  // A table that can't be read becomes an empty text and is passed on as such; unlike the
  // settings, nothing is logged here.
  const std::string qualityTable = setup.assets.ReadText(kQualityTable).value_or("");
  quality.Connect(hubPorts.display, hubPorts.analytics, qualityTable);
  root.Add<DataHostLink>().host = &ports.DataHost();

  auto& boot = root.Add<ServicesBoot>();
  boot.hub = &hub;
  boot.backend = &backend;
  boot.attribution = &attribution;
  boot.review = &services.review;
  boot.versionChecker = &services.versionCheck;
  boot.onlineConfig = &onlineTables;
  // Until a quality preset sets its own.
  if (hubPorts.display) hubPorts.display->SetTargetFrameRate(kTargetFrameRate);

  // The reward systems: the chest table, the daily reward, the offline gold, the notifications.
  Quorbel::Rewards::AddRewardSystems(root);
}

}  // namespace

// When a second root wakes, it finds the earlier one and destroys itself, so the services already
// running stay. Only an object without a parent is marked to survive scene loads; a nested one
// shares its parent's fate.
void GlobalServices::Awake() {
  engine::GameObject& object = Owner();
  if (!object.Parent()) GetWorld().DontDestroyOnLoad(object);
  for (const GlobalServices* other : GetWorld().FindObjectsOfType<GlobalServices>(true)) {
    // The search can return this component too, hence the first test. The name test lets roots
    // with different names live side by side.
    if (other != this && other->Owner().name == object.name) {
      engine::LogWarning("A second copy of " + object.name + " is destroyed");
      object.Destroy();
      return;
    }
  }
}

// Has to run after the outside SDKs are in the world. The steps inside are ordered as well: the
// platform and the views are ready before the root's components come to life.
engine::GameObject& BuildServicesScene(engine::World& world, const ServicesSetup& setup) {
  ProvidePlatform(world, setup);
  engine::ViewManager* views = world.Service<engine::ViewManager>();
  // An existing view manager is reused, so the service views join those already registered with
  // it.
  if (!views) views = &engine::ViewManager::Create(world);
  AddServiceViews(*views);
  const AppSettings settings = ReadSettings(setup.assets);
  // The builder borrows the local settings by reference, which holds only because it runs within
  // this call. Whoever needs the settings later must keep a copy.
  return world.Instantiate(kServicesRoot, [&](engine::GameObject& root) { FillRoot(root, setup, settings); });
}

// Tells "not known yet" from "no gold": without a ServicesBoot, before the profile is loaded, or
// once the hub is gone the result is nullopt, while a loaded profile with an empty purse gives 0.
// The loaded check comes before the profile is touched.
std::optional<int> PlayerGold(const engine::World& world) {
  const ServicesBoot* boot = world.FindObjectOfType<ServicesBoot>(true);
  if (!boot || !boot->ProfileLoaded()) return std::nullopt;
  GameMaster* hub = boot->hub.Get();
  if (!hub) return std::nullopt;
  return hub->GetUserProfile().InGameCurrency();
}

}  // namespace content
