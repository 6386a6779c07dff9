/*
 * Runs the start of the services as one coroutine. `StartUp` sets off the backend, the hub and
 * attribution, then waits for the ad network and the backend, each with a time limit that is
 * logged when it runs out and does not stop the start. Once the hub has read its packaged texts,
 * `OnDoneLoadingDependencies` applies the remote values, sets up the rewards and loads the
 * database and the online config. Services are held as references that may be empty, and a missing
 * one has its step skipped.
 */
#include "content/services/services_boot.h"

#include <vector>

#include "core/hub/game_master.h"
#include "core/rewards/offline_reward_system.h"
#include "core/rewards/reward_systems.h"
#include "data/online/online_config.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/sound/sound_helper.h"
#include "platform/sdk/ads.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/review/in_app_review.h"
#include "services/review/new_version_checker.h"

namespace content {

namespace gf = Tervalo::GameFramework;

namespace {
constexpr const char* kAdjustIdProperty = "adjust_id";
}  // namespace

engine::Task<> ServicesBoot::StartUp() {
  // The level events name the online data in use, which the hub keeps.
  gf::AnalyticsHelper::SetActiveRemoteDataSource([hub = hub]() -> std::optional<std::string> {
    // The function holds its own reference to the hub and not this component, so it can be called
    // after the boot is gone. Without a hub or active data it returns no name.
    const GameMaster* h = hub.Get();
    if (!h || !h->HasActiveRemoteData()) return std::nullopt;
    return h->GetActiveRemoteName();
  });
  gf::AnalyticsHelper::LogEventLoadDependencyStart();
  // The desktop's ad network starts with the first frame by itself; the backend
  // checks its dependencies on its worker while the profile loads here.
  if (auto* b = backend.Get()) b->Init();
  if (auto* h = hub.Get()) h->Initialize();
  // Set even when there is no hub: it marks that the step has passed, not that a profile exists.
  profileLoaded = true;
  // The game's loading view goes up here once the game flow has one.
  if (auto* a = attribution.Get()) a->Init();

  std::vector<engine::Task<>> waits;
  waits.push_back(WaitForAdNetwork());
  waits.push_back(WaitForBackend());
  // Waiting for both together lets the two time limits overlap instead of adding up.
  co_await engine::WhenAll(std::move(waits));
  // The second half reads the packaged version and game parameters.
  co_await engine::WaitUntil([this] {
    // A missing hub counts as done. This wait has no time limit, so it would otherwise never end.
    const GameMaster* h = hub.Get();
    return !h || h->PackagedTextsRead();
  });
  co_await OnDoneLoadingDependencies();
  done = true;
}

engine::Task<> ServicesBoot::WaitForAdNetwork() {
  const bool ready = co_await engine::WaitUntilFor(
      [this] {
        // Looked up on each poll, so a service that is added late still counts; one that never
        // comes just uses up the wait.
        const auto* ads = GetWorld().Service<platform::sdk::AdServices>();
        return ads && ads->IsAdvertisingInitialized();
      },
      kServiceWait);
  if (!ready) engine::LogInfo("Timeout from init AdsNetwork");
}

engine::Task<> ServicesBoot::WaitForBackend() {
  const bool ready = co_await engine::WaitUntilFor(
      [this] {
        auto* b = backend.Get();
        return b && b->CheckFirebaseInit();
      },
      kServiceWait);
  // The result goes no further than this message; later steps check for themselves what the
  // backend can give.
  if (!ready) engine::LogInfo("Timeout from init FireBase");
}

engine::Task<> ServicesBoot::OnDoneLoadingDependencies() {
  // Logged before the work below, so the start and finish events enclose the waits and not the
  // loads.
  gf::AnalyticsHelper::LogEventLoadDependencyFinish();
  if (auto* h = hub.Get()) {
    h->CheckAutoQuality();
    h->LoadingAdData();
    h->RegisterAdsEvents();
    h->UpdateDailyRewardLevel();
  }
  InitRemoteConfig();
  SetUpRewards();

  std::vector<engine::Task<>> loads;
  if (auto* h = hub.Get()) loads.push_back(h->InitDBAndHerosInfo());
  loads.push_back(GetOnlineConfig());
  co_await engine::WhenAll(std::move(loads));

  if (auto* a = attribution.Get()) {
    // The id may arrive after this component is gone. The reference notices that, where a captured
    // `this` would dangle.
    engine::Ref<ServicesBoot> self(this);
    a->TryGetAdjustID([self](const std::string& id) {
      if (auto* boot = self.Get()) boot->OnAdjustIDReturn(id);
    });
  }
  if (auto* offline = GetWorld().FindObjectOfType<Quorbel::Rewards::OfflineRewardSystem>(true))
    offline->CalInterruptTime();
  // The game flow starts its first level here, and the loading view goes once it runs.
}

void ServicesBoot::SetUpRewards() {
  GameMaster* h = hub.Get();
  const engine::Assets* assets = GetWorld().Service<engine::Assets>();
  // The rewards need both, so without either one nothing is set up.
  if (!h || !assets) return;
  engine::Ref<gf::FirebaseManager> remote = backend;
  auto* sound = GetWorld().FindObjectOfType<gf::SoundHelper>(true);
  Quorbel::Rewards::SetUpRewardSystems(
      GetWorld(), *assets,
      [remote](const std::string& key) {
        // Runs whenever a reward system asks for a key, so the backend is checked at that moment.
        // No backend, a config that is not ready and a key without a value can all give an empty
        // string, and the reader cannot tell them apart.
        const gf::FirebaseManager* b = remote.Get();
        return b && b->IsRemoteConfigReady() ? b->GetStringValueRemoteConfig(key, "") : std::string();
      },
      *h, sound && sound->GetSoundSettings().IsNotificationOn());
}

void ServicesBoot::InitRemoteConfig() {
  gf::FirebaseManager* b = backend.Get();
  // The current level is passed as the default: with a level of 5 and no remote value, it stays 5.
  if (auto* r = review.Get(); r && b) r->SetReviewLevel(b->GetIntValueRemoteConfig("ReviewLevel", r->ReviewLevel()));
  GameMaster* h = hub.Get();
  // Passed to the hub as a callback, so the version is read when the callback runs and not here.
  // Without a hub it runs at once with an empty version.
  const auto checkVersion = [this, h] {
    if (auto* v = versionChecker.Get()) v->CheckNewVersion(h ? h->VersionForCheck() : std::string());
  };
  if (h) {
    h->LoadRemoteTunables(checkVersion);
  } else {
    checkVersion();
  }
}

engine::Task<> ServicesBoot::GetOnlineConfig() {
  gf::OnlineConfig* online = onlineConfig.Get();
  if (!online) {
    engine::LogError("onlineConfig are not set, need check!!!");
    // Logs and ends normally, so the database load beside it and the rest of the start go on.
    co_return;
  }
  co_await online->GetConfig();
}

// Passes the id to the backend and to the ad client; either can be missing without holding up the
// other.
void ServicesBoot::OnAdjustIDReturn(const std::string& id) {
  if (auto* b = backend.Get()) b->SetUserProperty(kAdjustIdProperty, id);
  if (auto* ads = GetWorld().Service<platform::sdk::AdServices>())
    if (auto* client = ads->Client()) client->SetUserId(id);
}

}  // namespace content
