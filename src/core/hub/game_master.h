// The game's hub, alive for the whole run from the services scene on. It owns
// the live profile and its save, the game parameters, the ad gates and the one
// entry for every reward paid for watching an ad, the master database with the
// hero statistics derived from it, the tunables that remote configuration sets
// at start-up, the game speed, the cheat state and the effects switch.
//
// The outside layers reach it through `Connect`; every port may be left null,
// and the hub then goes on with its fallbacks (no ads, no analytics...).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/params/ad_data.h"
#include "core/params/game_params.h"
#include "core/ports/ad_facade.h"
#include "core/ports/device.h"
#include "core/ports/hero_database.h"
#include "core/ports/hub_analytics.h"
#include "core/ports/hub_views.h"
#include "core/ports/preference_store.h"
#include "core/ports/remote_values.h"
#include "core/profile/user_profile.h"
#include "core/quality/game_quality_options.h"
#include "core/save/save_files.h"
#include "engine/core/ref.h"
#include "framework/singleton.h"

namespace engine {
class Assets;
}
class ProfileStore;
class SaveCipher;

/// An attribution milestone: the token sent once the level number is reached.
struct AdjustEventInfo {
  int number = 0;
  std::string token;
};

class GameMaster : public MonoSingleton<GameMaster> {
 public:
  enum class AdUnit { RW_HighCPM = 0, INT_HighCPM = 1 };
  static std::string AdUnitName(AdUnit unit);

  static constexpr float MIN_SPEED = 1.5f;
  static constexpr const char* MELEE_HERO_REWARD_PREFIX = "M";
  static constexpr const char* RANGER_HERO_REWARD_PREFIX = "R";
  static constexpr const char* GOLD_REWARD_PREFIX = "G";
  static constexpr const char* kEncodeSaveKey = "EncodeSave";
  static constexpr const char* kPackagedData = "data/";  // the packaged data folder, inside the assets

  /// The outside layers. None is owned; each outlives the hub or is null.
  struct Ports {
    SaveFiles* files = nullptr;
    PreferenceStore* preferences = nullptr;
    RemoteValues* remote = nullptr;
    AdFacade* ads = nullptr;
    AudioAdUnit* audioAd = nullptr;
    HubAnalytics* analytics = nullptr;
    HubViews* views = nullptr;
    HeroDatabaseSource* databaseSource = nullptr;
    WallClock* clock = nullptr;
    const engine::Assets* assets = nullptr;  // the packaged files
    Tervalo::GameFramework::GameQualityOptions* quality = nullptr;
    DisplaySettings* display = nullptr;
  };

  GameMaster();
  ~GameMaster() override;

  void Connect(const Ports& connected, AppSettings appSettings);

  // ---- values the services scene sets ------------------------------------------
  int bossLevel = 5;
  int _storageLevel = 50;
  int Day_0_Time_limit = 18000;  // seconds after the first start with first-time-user events
  bool allowAutoQuality = false;
  bool claimFreeTutorial = true;
  std::optional<Tervalo::GameFramework::AdData> adData;  // the gates in force
  std::vector<AdjustEventInfo> android_level_up;         // ascending by number
  std::vector<UiLayer*> UICanvasGroups;
  HubEffect* confettiFX = nullptr;
  HubEffect* bossFX = nullptr;
  HubEffect* fxNewCard = nullptr;
  HubEffect* fxOfflineCoin = nullptr;

  // ---- start-up ------------------------------------------------------------------
  /// Save settings, the packaged text reads, the profile load, the first-open
  /// time and a save.
  void Initialize();
  /// Whether both packaged text reads have ended, either way.
  bool PackagedTextsRead() const { return versionRead && defaultParamsRead; }
  void CheckAutoQuality();
  /// The ad gates, the storage level and the game parameters from remote configuration.
  void LoadingAdData();
  void RegisterAdsEvents();
  void UpdateDailyRewardLevel();
  /// The remote tunables from "CheatPass" to "ActiveHapticArrow"; the start-up's
  /// new-version check runs between "BonusDmg" and "AudioAdDelayTimer".
  void LoadRemoteTunables(const std::function<void()>& afterBonusDamage = {});
  engine::Task<> InitDBAndHerosInfo();

  // ---- profile and save ------------------------------------------------------------
  UserProfile& GetUserProfile() { return userProfile; }
  /// Writes the profile when it has changed. A failed write keeps it marked
  /// changed, so the next save or the quit tries again, and raises the flag.
  void SaveUserProfile();
  bool IsSavedError() const { return _saveFailed; }
  void ResetSaveError() { _saveFailed = false; }
  bool IsEncodingSave() const { return isEncodingSave; }
  const std::string& GetAppId() const { return settings.packageId; }
  const AppSettings& Settings() const { return settings; }

  // ---- game parameters and version ---------------------------------------------------
  const GameParams& GetGameParams() const { return _gameParams; }
  double GetBonusCountdownTimerInSeconds() const { return _gameParams.BonusCountdownTimerInSeconds(); }
  const std::optional<std::string>& Version() const { return version; }
  void SetVersion(std::string text) { version = std::move(text); }
  /// The version without any letter "v", for the new-version check; empty while unread.
  std::string VersionForCheck() const;

  // ---- tunables --------------------------------------------------------------------
  int BossLevel() const { return bossLevel; }
  int OneMapLevel() const { return oneMapLevel; }
  int DailyRewardLevel() const { return dailyRewardLevel; }
  bool ShouldActiveDailyReward() const { return userProfile.CurrentLevel() >= dailyRewardLevel - 1; }
  bool IsStorageActive() const { return userProfile.IsActiveChest(); }
  bool ShouldUnlockStorage(int level) const { return IsStorageActive() || level >= _storageLevel; }
  void ActiveStorageChest();
  bool ClaimFreeTutorial() const { return claimFreeTutorial; }
  void SetClaimFreeTutorial(bool value) { claimFreeTutorial = value; }
  bool SkipFunction() const { return skipFunction; }
  void SetSkipFunction(bool value) { skipFunction = value; }
  float AdsDelayTimer() const { return _adsDelay; }
  void SetAdsDelayTimer(float seconds);
  const std::string& ABTestGroup() const { return _abTestGroup; }
  void SetABTestGroup(std::string group) { _abTestGroup = std::move(group); }
  float BonusDamage() const { return bonusDmg; }
  void SetBonusDamage(float factor);
  bool ActiveHapticArrow() const { return _activeHapticArrow; }
  void SetActiveHapticArrow(bool value) { _activeHapticArrow = value; }

  // ---- game speed ------------------------------------------------------------------
  float GameSpeed() const { return gameSpeed; }
  float MAX_GAME_SPEED() const { return MAX_SPEED; }
  bool IsMinSpeed() const { return gameSpeed == MIN_SPEED; }
  void ToggleSpeed() { gameSpeed = IsMinSpeed() ? MAX_SPEED : MIN_SPEED; }
  void ForceResetSpeed() { gameSpeed = MIN_SPEED; }
  /// Replaces the fast speed when `maxSpeed` is above the normal one.
  void SetGameSpeed(float maxSpeed);

  // ---- levels ------------------------------------------------------------------------
  int CurrentLevel() const { return userProfile.CurrentLevel(); }
  int BonusLevel() const { return userProfile.BonusLevel(); }
  void IncreaseLevel() { userProfile.SetCurrentLevel(userProfile.CurrentLevel() + 1); }
  void IncreaseBonusLevel() { userProfile.SetBonusLevel(userProfile.BonusLevel() + 1); }
  void StartLevel(int level, bool isFinalLevel);
  void FinishLevel(int level, bool isFinalLevel);
  void OnTrackingOpenViaPN(int notificationId, const std::string& name);

  // ---- master data -------------------------------------------------------------------
  std::optional<HeroRow> GetCharacterDataByID(const std::string& id) const;
  std::optional<HeroGroupRow> GetGroupDataByID(const std::string& id) const;
  bool HasDatabase() const { return database != nullptr; }
  bool IsLastHero(const std::string& id) const;
  const std::vector<std::string>& LastHeroes() const { return lastHeroes; }
  int MaxAtk() const { return maxAtk; }
  void SetMaxAtk(int atk) { maxAtk = std::max(maxAtk, atk); }
  void CheckMaxAtk(const std::string& charID);
  int MaxMeleeID() const { return maxMeleeID; }
  int MaxRangerID() const { return maxRangerID; }
  void SetMaxMeleeID(int id) { maxMeleeID = std::max(maxMeleeID, id); }
  void SetMaxRangerID(int id) { maxRangerID = std::max(maxRangerID, id); }
  void CheckMaxHeroID(const std::string& heroId);

  // ---- online data in use ------------------------------------------------------------
  void AddActiveRemote(const std::string& key);
  bool HasActiveRemoteData() const { return !activeRemoteData.empty(); }
  const std::string& GetActiveRemoteName() const { return activeRemoteName; }

  // ---- cheat, UI and effects -------------------------------------------------------------
  void SetCheatPass(const std::string& text);
  bool IsCheatPass(const std::string& text) const { return text == cheatPass; }
  bool IsCheatActive() const { return isCheatActive; }
  void ActiveCheat();
  void ToggleUI(bool isEnable);
  bool IsUIEnable() const { return uiEnabled; }
  void SetActiveEffect(bool active);
  bool IsActiveEffect() const { return activeEffect; }
  void TriggerConfetti() { Replay(confettiFX); }
  void TriggerBossFX() { Replay(bossFX); }
  void ActiveFXNewCard(bool on) { Switch(fxNewCard, on); }
  void ActiveFXOfflineCoin(bool on) { Switch(fxOfflineCoin, on); }

  // ---- ads ---------------------------------------------------------------------------
  void ShowBanner();
  bool CanShowBanner() const;
  void HideBanner();
  /// A level interstitial under the gates; `callback` runs once whatever happens.
  void ShowInterstitial(std::function<void()> callback = nullptr);
  bool CanShowInterstitial() const;
  bool IsReachFrequencyInter() const;
  bool CanShowHighInterstitial() const;
  /// The resume ad, when the app comes back to the foreground.
  void CheckShowAOA();
  bool CanShowAOA() const { return !isLoading && CanShowInterstitial(); }
  int AOADay() const { return aoaDay; }
  void SetAOAShowDay(int day);
  /// The one entry for every reward paid for watching an ad: exactly one of the
  /// two actions runs, on the main thread.
  void ShowRewardedVideo(std::function<void()> rewardCallback, std::function<void(const std::string&)> failedCallback);
  void RewardedFailedEvents(const std::string& error, std::function<void()> failAction);
  static std::string GetErrorText(const std::string& error);
  void ActiveLoading(bool isActive);
  bool IsLoading() const { return isLoading; }
  void ShowAudioAd();
  void SetAudioAdPos(const AudioAdUnit::Rect& anchor);
  bool EnableAudioAd() const { return _enableAudioAd; }
  void SetEnableAudioAd(bool enable) { _enableAudioAd = enable; }
  float AudioAdDelayTimer() const;
  void SetAudioAdDelayTimer(float seconds);
  /// Starts the interstitial clock (when the hero statistics are ready).
  void StartInterstitialClock() { lastCheckTime = RealTime(); }

  // ---- engine hooks --------------------------------------------------------------------
  void OnApplicationPause(bool paused) override;
  /// Saves the profile. It replaces the base's quit hook, so the instance stays
  /// registered while the app quits.
  void OnApplicationQuit() override;

 private:
  void InitGameVersion();
  void InitGameParams();
  void LoadUserProfile();
  void ActivateEncoding();
  void TrackFirstOpen();
  engine::Task<> InitDatabase();
  void InitLastHeroes();
  engine::Task<> InitMaxAttack();
  void InitMaxHeroIDs();
  void Adjust_LogLevelUp(int levelNumber);
  void OnQualityChange(int level);
  double RealTime() const;
  int NowSeconds() const;
  static void Replay(HubEffect* fx);
  static void Switch(HubEffect* fx, bool on);

  Ports ports;
  engine::Ref<Tervalo::GameFramework::GameQualityOptions> quality;
  AppSettings settings;
  std::unique_ptr<SaveCipher> cipher;  // the key, derived once per run
  std::unique_ptr<ProfileStore> store;

  UserProfile userProfile;
  bool isEncodingSave = false;
  bool _saveFailed = false;

  GameParams _gameParams;
  std::string _defaultGameParams;
  std::optional<std::string> version;
  bool versionRead = false, defaultParamsRead = false;

  int oneMapLevel = 10;
  int dailyRewardLevel = 5;
  std::vector<std::string> _groups{"G0", "G1"};
  std::shared_ptr<const HeroDatabase> database;
  std::vector<std::string> lastHeroes;
  int maxAtk = 0, maxMeleeID = 0, maxRangerID = 0;
  std::vector<std::string> activeRemoteData;
  std::string activeRemoteName;

  bool uiEnabled = true;
  std::string cheatPass;
  bool isCheatActive = false;
  bool activeEffect = true;
  float MAX_SPEED = 2.5f;
  float gameSpeed = MIN_SPEED;
  bool skipFunction = false;
  float _adsDelay = 1;
  std::string _abTestGroup;
  float bonusDmg = 2;
  bool _activeHapticArrow = false;

  bool isFirstInter = true;
  double lastCheckTime = 0;  // real seconds since start-up
  bool isLoading = false;
  bool _enableAudioAd = true;
  int aoaDay = 0;
  engine::Subscription qualitySubscription;
  struct RewardedOutcome;
  std::shared_ptr<RewardedOutcome> pendingRewarded;  // the last rewarded request; settled or waiting
};
