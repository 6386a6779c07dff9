/*
 * Stands between the hub and the services around it: small adapter objects implement the
 * interfaces the hub calls and pass the calls on to the wrapped service. The constructor builds
 * the adapters together in one heap struct, `Ports` hands out raw pointers into it, and `Attach`
 * later brings in what needs a live hub: the data host's profile and the effects. Most adapters
 * look their service up again on each call, so a service that has gone away turns into a fallback
 * value, a failure callback or a dropped call. The database source also remembers the last
 * database it handed over, which `MasterDatabase` returns.
 */
#include "content/services/hub_ports.h"

#include <algorithm>
#include <optional>

#include "content/services/services_setup.h"
#include "core/ports/platform_adapters.h"
#include "data/master/playable_database.h"
#include "data/online/online_data_host.h"
#include "data/online/online_db.h"
#include "engine/core/log.h"
#include "engine/particles/effect_library.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_quality.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "framework/ui/general_gui_helper.h"
#include "framework/ui/pop_up_manager.h"
#include "platform/file_system.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/odeeo_ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/backend/firebase_manager.h"

namespace content {

namespace gf = Tervalo::GameFramework;
using Quorbel::Data::MemoryDatabase;

namespace {

// The reason given to a rewarded video's failure callback when there is no ad wrapper to ask.
constexpr const char* kNotAvailable = "UI_REWARD_NOT_AVAILABLE";

// ---- remote values ------------------------------------------------------------------

class BackendValues final : public RemoteValues {
 public:
  explicit BackendValues(engine::Ref<gf::FirebaseManager> backend) : backend(backend) {}

  // The wrapper is looked up on each call and not kept, since it may go away between two calls.
  // Without it the caller's own default comes back: `GetInt(key, 7)` gives 7. The other three
  // getters follow the same pattern.
  int GetInt(const std::string& key, int fallback) const override {
    const auto* b = backend.Get();
    return b ? b->GetIntValueRemoteConfig(key, fallback) : fallback;
  }
  float GetFloat(const std::string& key, float fallback) const override {
    const auto* b = backend.Get();
    return b ? b->GetFloatValueRemoteConfig(key, fallback) : fallback;
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    const auto* b = backend.Get();
    return b ? b->GetStringValueRemoteConfig(key, fallback) : fallback;
  }
  bool GetBool(const std::string& key, bool fallback) const override {
    const auto* b = backend.Get();
    return b ? b->GetBoolValueRemoteConfig(key, fallback) : fallback;
  }

 private:
  engine::Ref<gf::FirebaseManager> backend;
};

// ---- ads ------------------------------------------------------------------------------

class WrapperAds final : public AdFacade {
 public:
  explicit WrapperAds(engine::Ref<gf::AdWrapper> wrapper) : wrapper(wrapper) {}

  // A missing wrapper reads as "not ready", the same answer as an ad that has not loaded.
  bool IsRewardedVideoReady(const std::string& placement) const override {
    const auto* w = wrapper.Get();
    return w && w->IsRewardedVideoReady(placement);
  }
  bool IsInterstitialAdReady(const std::string& placement) const override {
    const auto* w = wrapper.Get();
    return w && w->IsInterstitialAdReady(placement);
  }
  bool IsAppOpenAdReady(const std::string& placement) const override {
    const auto* w = wrapper.Get();
    return w && w->IsAppOpenAdReady(placement);
  }
  void ShowRewardVideo(Callback success, Failure failure, const std::string& placement) override {
    // The callbacks are moved into the wrapper, so they must not be touched afterwards; the
    // `return` keeps the failure path below from running on an emptied function.
    if (auto* w = wrapper.Get()) return w->ShowRewardVideo(std::move(success), std::move(failure), placement);
    // The check matters because calling an empty `std::function` throws.
    if (failure) failure(kNotAvailable);
  }
  // Without a wrapper the failure callback runs before this returns false, so a caller hears of
  // the same failure twice: first through the callback, then through the result. `ShowAppOpenAd`
  // does the same.
  bool ShowInterstitialAd(Callback success, Callback failure, const std::string& placement) override {
    if (auto* w = wrapper.Get()) return w->ShowInterstitialAd(std::move(success), std::move(failure), placement);
    if (failure) failure();
    return false;
  }
  bool ShowAppOpenAd(Callback success, Callback failure, const std::string& placement) override {
    if (auto* w = wrapper.Get()) return w->ShowAppOpenAd(std::move(success), std::move(failure), placement);
    if (failure) failure();
    return false;
  }
  void ShowBanner() override {
    if (auto* w = wrapper.Get()) w->ShowBanner();
  }
  void HideBanner() override {
    if (auto* w = wrapper.Get()) w->HideBanner();
  }
  // The callback is stored in a single field of the wrapper, so a later call replaces the earlier
  // callback. With no wrapper it is dropped, not kept for one that appears later.
  void SetLoadingCallback(std::function<void(bool)> callback) override {
    if (auto* w = wrapper.Get()) w->activeLoadingEvent = std::move(callback);
  }
  void SetRewardedFailedCallback(std::function<void(const std::string&, Callback)> callback) override {
    if (auto* w = wrapper.Get()) w->rewardVideoFailedEvent = std::move(callback);
  }

 private:
  engine::Ref<gf::AdWrapper> wrapper;
};

/// The audio logo's rectangle comes in canvas units from the top left of the
/// 1080 x 1920 portrait canvas; the SDK asks for window pixels each time it draws.
class AudioLogoAds final : public AudioAdUnit {
 public:
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  AudioLogoAds(engine::Ref<gf::OdeeoAds> ads, engine::World& world) : ads(ads), world(world) {}

  // Hands over a function instead of a rectangle, so the pixels follow the window when its size
  // changes. The anchor is captured by value and stays as it was at this call; moving the logo
  // takes another call.
  void SetAnchorPosition(const Rect& anchor) override {
    auto* a = ads.Get();
    if (!a) return;
    // The function captures the world and not this adapter, so it does not depend on the adapter's
    // lifetime, but the world must outlive it.
    engine::World* run = &world;
    a->SetAnchorPosition([run, anchor]() -> std::optional<glm::vec4> {
      const glm::vec2 screen(run->input.ScreenSize());
      // The smaller ratio keeps the whole canvas inside the window. A 540 x 1200 window gives
      // min(0.5, 0.625) = 0.5, so an anchor at (100, 200) sized 300 x 80 becomes (50, 100) sized
      // 150 x 40.
      const float scale = std::min(screen.x / kCanvasWidth, screen.y / kCanvasHeight);
      return glm::vec4(anchor.x, anchor.y, anchor.width, anchor.height) * scale;
    });
  }
  void ShowAd() override {
    if (auto* a = ads.Get()) a->ShowAd();
  }
  float DelayTimer() const override {
    const auto* a = ads.Get();
    // Without the SDK wrapper the caller still gets a usable delay, the wrapper's own default.
    return a ? a->DelayTimer() : gf::OdeeoAds::kDefaultDelay;
  }
  void SetDelayTimer(float seconds) override {
    if (auto* a = ads.Get()) a->SetDelayTimer(seconds);
  }

 private:
  engine::Ref<gf::OdeeoAds> ads;
  engine::World& world;
};

// ---- analytics and attribution ---------------------------------------------------------

class ServiceAnalytics final : public HubAnalytics {
 public:
  // Attribution is the one service held here as an object. The log calls go to functions named by
  // their full scope, so they work with no `Ref` to check.
  explicit ServiceAnalytics(engine::Ref<Tervalo::AdjustHelper> attribution) : attribution(attribution) {}

  void LogFunnelEvent(const std::string& name) override { gf::AnalyticsHelper::LogFunnelEvent(name); }
  void LogEventLevel(int level, bool isFinish) override { GeneralGame::Analytics::LogEventLevel(level, isFinish); }
  void LogEventFinalLevel(int level, bool isFinish) override {
    GeneralGame::Analytics::LogEventFinalLevel(level, isFinish);
  }
  void LogWatchInterstitial(int level) override { GeneralGame::Analytics::LogWatchInterstitial(level); }
  void LogOpenViaPushNotification(int level, int notificationId, const std::string& name) override {
    GeneralGame::Analytics::LogOpenViaPushNotification(level, notificationId, name);
  }
  void SetDay0TimeLimit(int seconds) override { gf::AnalyticsHelper::SetDay0TimeLimit(seconds); }
  void SetFirstOpenTimestamp(int seconds) override { gf::AnalyticsHelper::SetFirstOpenTimestamp(seconds); }
  int LogEventFirstOpenWithTime() override { return gf::AnalyticsHelper::LogEventFirstOpenWithTime(); }
  void LogAutoQuality(const std::string& levelName) override { gf::AnalyticsHelper::LogAutoQuality(levelName); }
  void LogDownScaleQuality(const std::string& levelName) override {
    gf::AnalyticsHelper::LogDownScaleQuality(levelName);
  }
  void LogDownScaleUnderLowest() override { gf::AnalyticsHelper::LogDownScaleUnderLowest(); }
  // Keeps no list of tokens itself: each call goes on to `TrackFunnelEvent`, and is dropped when
  // the attribution service is gone.
  void TrackAttributionOnce(const std::string& token) override {
    if (auto* a = attribution.Get()) a->TrackFunnelEvent(token);
  }

 private:
  engine::Ref<Tervalo::AdjustHelper> attribution;
};

// ---- views ------------------------------------------------------------------------------

class ServiceViews final : public HubViews {
 public:
  // Needed for the info popup alone; showing and hiding views by name goes through
  // `GeneralGuiHelper`.
  explicit ServiceViews(engine::Ref<gf::PopUpManager> popups) : popups(popups) {}

  void ShowView(const std::string& name, bool instant) override {
    gf::UI::GeneralGuiHelper::ShowGeneralGUI(name, instant);
  }
  void HideView(const std::string& name, bool instant, bool destroyContent) override {
    gf::UI::GeneralGuiHelper::HideGeneralGUI(name, instant, destroyContent);
  }
  void ShowInfoPopup(const std::string& title, const std::string& message, std::function<void()> onOk,
                     const std::string& smallTitle) override {
    // `onOk` now belongs to the popup, and the `return` keeps it from being called a second time,
    // already moved from, on the next line.
    if (auto* p = popups.Get()) return p->ShowPopup(title, message, std::move(onOk), smallTitle);
    if (onOk) onOk();  // nobody to ask: the caller still hears the popup close
  }

 private:
  engine::Ref<gf::PopUpManager> popups;
};

/// One of the hub's particle effects; does nothing while it has no system.
class ParticleEffect final : public HubEffect {
 public:
  // Empty until `HubPorts::Attach` has built the effect.
  engine::Ref<engine::ParticleSystem> system;

  bool IsPlaying() const override {
    const auto* s = system.Get();
    return s && s->IsPlaying();
  }
  void Play() override {
    if (auto* s = system.Get()) s->Play(true);
  }
  void Stop(bool clear) override {
    if (auto* s = system.Get()) s->Stop(clear ? engine::ParticleStop::Clear : engine::ParticleStop::StopEmitting);
  }
};

// ---- the hero database ---------------------------------------------------------------------

class MasterHeroes final : public HeroDatabase {
 public:
  // `db` must not be null, as the lookups below use it unchecked; `MasterSource::Take` makes sure
  // of that. Sharing ownership keeps the tables alive for as long as the hub holds this object.
  explicit MasterHeroes(std::shared_ptr<const MemoryDatabase> db) : db(std::move(db)) {}

  // The result is filled whenever this returns: there is no empty case here, so how an unknown id
  // is handled rests with `FindByID`. The same goes for `Group`.
  std::optional<HeroRow> Character(const std::string& id) const override {
    const auto& row = db->CharacterDataTable().FindByID(id);
    return HeroRow{row.ID, row.ATK};
  }
  std::optional<HeroGroupRow> Group(const std::string& id) const override {
    const auto& row = db->GroupDataTable().FindByID(id);
    return HeroGroupRow{row.ID, row.Count, row.CharacterIDs};
  }

 private:
  std::shared_ptr<const MemoryDatabase> db;
};

// Two ways to a hero database, the online copy and a block of bytes. Both end in `Take`, so
// `taken` follows whichever succeeded last.
class MasterSource final : public HeroDatabaseSource {
 public:
  explicit MasterSource(engine::Ref<gf::OnlineDB> online) : online(online) {}

  engine::Task<std::shared_ptr<const HeroDatabase>> LoadOnline() override {
    gf::OnlineDB* source = online.Get();
    // Null tells the caller that there is no online copy to use.
    if (!source) co_return nullptr;
    // `source` is not used again after this wait, but `Take` writes to a member, so this adapter
    // must still be alive when the coroutine resumes.
    std::shared_ptr<const MemoryDatabase> db = co_await source->GetDataBase();
    co_return Take(std::move(db));
  }
  std::shared_ptr<const HeroDatabase> Build(const std::vector<uint8_t>& bytes) override {
    std::string error;
    // A failed build returns null and explains itself in `error`. The failure is logged here, and
    // `Take` passes the null on to the caller.
    auto db = Quorbel::Data::BuildPlayableDatabase(bytes, error);
    if (!db) engine::LogError("[Database]" + error);
    return Take(std::move(db));
  }

  std::shared_ptr<const MemoryDatabase> taken;  // the last database handed to the hub

 private:
  // A null database leaves `taken` alone, so a failed load does not lose the one the hub already
  // has.
  std::shared_ptr<const HeroDatabase> Take(std::shared_ptr<const MemoryDatabase> db) {
    if (!db) return nullptr;
    // Copied before the move in the next line; the other way round `taken` would end up null.
    taken = db;
    return std::make_shared<MasterHeroes>(std::move(db));
  }

  engine::Ref<gf::OnlineDB> online;
};

// ---- the display ------------------------------------------------------------------------------

/// The desktop stands in for a phone of this density, so that a first start
/// picks the `High` preset, with shadows and multisampling.
constexpr float kScreenDpi = 320;
constexpr float kDpiFactorScale = 1000;  // the presets hand over density / 1000
// Floor for the 3D pass: a factor of 0.05 would ask for 50 / 320, about 0.16, and gets 0.25.
constexpr float kLowestResolution = 0.25f;
constexpr int kMultisampling = 4;    // at full resolution
constexpr float kCoarseFrom = 0.5f;  // at this share of full resolution and below, models draw their coarse meshes

class RenderDisplay final : public DisplaySettings {
 public:
  explicit RenderDisplay(engine::RenderQuality& quality) : quality(quality) {}

  // A fixed value, whatever monitor the window is on.
  float ScreenDpi() const override { return kScreenDpi; }
  // The window paces its frames by the buffer swap: a preset's frame rate and
  // sync count have nothing to change here.
  void SetTargetFrameRate(int fps) override {}
  void SetVsyncCount(int count) override {}
  void SetResolutionDpiFactor(float factor) override {
    // Kept as given, before clamping, so `ResolutionDpiFactor` returns exactly what was set even
    // when the scale had to be limited.
    dpiFactor = factor;
    // The factor is the density the preset allows; against the screen's own it
    // is the share of full resolution the 3D pass gets.
    quality.resolutionScale = std::clamp(factor * kDpiFactorScale / kScreenDpi, kLowestResolution, 1.0f);
    // Both this and the next line read the clamped scale, so they must come after it. A factor of
    // 0.32 gives scale 1.0, 4 samples and full meshes; 0.24 gives 0.75, one sample and full
    // meshes; 0.16 gives 0.5, one sample and coarse meshes.
    quality.msaaSamples = quality.resolutionScale >= 1.0f ? kMultisampling : 1;
    quality.coarseMeshes = quality.resolutionScale <= kCoarseFrom;
  }
  float ResolutionDpiFactor() const override { return dpiFactor; }
  bool ShadowsOn() const override { return quality.shadows; }
  // Effects have no switch of their own in this interface, so they follow the shadows; `ShadowsOn`
  // reports the shadow flag alone.
  void SetShadows(bool on) override {
    quality.shadows = on;
    quality.effects = on;
  }

 private:
  engine::RenderQuality& quality;
  // Starts at 320 / 1000 = 0.32, the factor for full resolution. It is just the value reported
  // until a preset sets one; `quality` is not written before that.
  float dpiFactor = kScreenDpi / kDpiFactorScale;
};

// ---- the online data's host ---------------------------------------------------------------------

class ProfileRecord final : public gf::RemoteDataProfile {
 public:
  // Empty until `HubPorts::Attach` sets it. While there is no hub, the getters return an empty
  // string and the setters do nothing.
  engine::Ref<GameMaster> hub;

  std::string GetRemoteDataURL(std::string_view key) const override {
    GameMaster* h = hub.Get();
    return h ? h->GetUserProfile().GetRemoteDataURL(std::string(key)) : std::string();
  }
  void UpdateRemoteDataURL(std::string_view key, std::string_view url) override {
    if (auto* h = hub.Get()) h->GetUserProfile().UpdateRemoteDataURL(std::string(key), std::string(url));
  }
  std::string DBHash() const override {
    GameMaster* h = hub.Get();
    return h ? h->GetUserProfile().DBHash() : std::string();
  }
  void SetDBHash(std::string_view hash) override {
    if (auto* h = hub.Get()) h->GetUserProfile().SetDBHash(std::string(hash));
  }
};

class HubDataHost final : public gf::OnlineDataHost {
 public:
  explicit HubDataHost(platform::FileSystem& files) : files(files) {}

  // Public so that `Attach` can put the hub in after the host has been built and perhaps already
  // handed out.
  ProfileRecord record;

  // Null means that there is no hub, either because it is not attached yet or because it is gone.
  // A caller may keep the pointer past that point, since the record checks for the hub again in
  // its own methods.
  gf::RemoteDataProfile* GetUserProfile() override { return record.hub ? &record : nullptr; }
  void SaveUserProfile() override {
    if (auto* h = record.hub.Get()) h->SaveUserProfile();
  }
  void AddActiveRemote(std::string_view key) override {
    if (auto* h = record.hub.Get()) h->AddActiveRemote(std::string(key));
  }
  // Does not go through the hub, so the folder is known before `Attach`.
  std::filesystem::path PersistentDataPath() const override { return files.Root(); }

 private:
  platform::FileSystem& files;
};

}  // namespace

// Some members keep references or pointers to things reached through `setup`, such as the render
// quality, the files and the assets, and the audio ads keep the world. All of these must outlive
// this struct.
struct HubPorts::Adapters {
  Adapters(const ServicesSetup& setup, const Wrapped& wrapped, engine::World& world)
      : saveFiles(setup.files),
        preferences(setup.preferences),
        clock(setup.clock),
        remote(wrapped.backend),
        ads(wrapped.ads),
        audioAds(wrapped.audioAds, world),
        analytics(wrapped.attribution),
        views(wrapped.popups),
        database(wrapped.onlineDatabase),
        display(setup.renderQuality),
        host(setup.files),
        assets(&setup.assets),
        quality(wrapped.quality) {}

  PlatformSaveFiles saveFiles;
  PlatformPreferenceStore preferences;
  PlatformWallClock clock;
  BackendValues remote;
  WrapperAds ads;
  AudioLogoAds audioAds;
  ServiceAnalytics analytics;
  ServiceViews views;
  MasterSource database;
  RenderDisplay display;
  HubDataHost host;
  // They start without a particle system; `Attach` gives them one and then shows them to the hub.
  ParticleEffect confetti, boss, newCard, offlineCoins;
  const engine::Assets* assets;
  // Resolved when `Ports` is called, unlike the services inside the adapters, which are looked up
  // on use.
  engine::Ref<gf::GameQualityOptions> quality;
};

HubPorts::HubPorts(engine::World& world, const ServicesSetup& setup, Wrapped wrapped)
    : adapters(std::make_unique<Adapters>(setup, wrapped, world)) {}

// Defined here because `unique_ptr` needs the complete `Adapters` type to delete it, and the
// header just declares it.
HubPorts::~HubPorts() = default;

GameMaster::Ports HubPorts::Ports() {
  Adapters& a = *adapters;
  // The pointers lead into the heap struct, whose address stays fixed until this component is
  // destroyed. `quality` is the exception: a plain pointer taken at this moment, null if the
  // options are missing now, and not updated later.
  return {.files = &a.saveFiles,
          .preferences = &a.preferences,
          .remote = &a.remote,
          .ads = &a.ads,
          .audioAd = &a.audioAds,
          .analytics = &a.analytics,
          .views = &a.views,
          .databaseSource = &a.database,
          .clock = &a.clock,
          .assets = a.assets,
          .quality = a.quality.Get(),
          .display = &a.display};
}

void HubPorts::Attach(GameMaster& hub, engine::GameObject& holder) {
  Adapters& a = *adapters;
  // Done before the effects, so the data host gets its hub even when the world has no effect
  // library.
  a.host.record.hub = &hub;
  if (const auto* library = holder.GetWorld().Service<engine::EffectLibrary>()) {
    // Ties an adapter and an effect name to the hub's pointer for it. `field` is a reference to
    // that pointer, so assigning to it changes the hub itself, even though the loop copies the
    // slots.
    struct Slot {
      ParticleEffect& effect;
      const char* name;
      HubEffect*& field;
    };
    for (Slot slot :
         {Slot{a.confetti, kConfetti, hub.confettiFX}, Slot{a.boss, kBossAppears, hub.bossFX},
          Slot{a.newCard, kNewCard, hub.fxNewCard}, Slot{a.offlineCoins, kOfflineCoins, hub.fxOfflineCoin}}) {
      engine::GameObject& object = holder.CreateChild(slot.name);
      slot.effect.system = library->Build(object, slot.name);
      // An effect that could not be built leaves the hub's field as it was, and the remaining
      // slots still get their turn.
      if (!slot.effect.system) continue;
      // The hub plays them when it wants them, and they stay for the run.
      std::vector<engine::ParticleSystem*> parts;
      // An effect can consist of several systems, so the settings go to all those collected here
      // and not just to the one that `Build` returned.
      object.GetAllInChildren(parts, true);
      for (engine::ParticleSystem* part : parts) {
        part->settings.playOnEnable = false;
        part->settings.whenDone = engine::WhenDone::Nothing;
      }
      // The hub gets a pointer to an adapter owned by this component and must not use it after the
      // component is gone.
      slot.field = &slot.effect;
    }
  }
}

// Can be handed out before `Attach`; until then its `GetUserProfile` returns null.
Tervalo::GameFramework::OnlineDataHost& HubPorts::DataHost() { return adapters->host; }

// The result shares ownership, so a caller's copy stays alive even when a later load replaces
// `taken`.
std::shared_ptr<const MemoryDatabase> HubPorts::MasterDatabase() const { return adapters->database.taken; }

// The same object that the hub gets through `Ports`, so it shows what was set there.
DisplaySettings& HubPorts::Display() { return adapters->display; }

}  // namespace content
