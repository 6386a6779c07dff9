// The hub's start-up reads, the profile's load and save, and the values that
// remote configuration sets.
#include <cmath>

#include "core/hub/game_master.h"
#include "core/save/profile_store.h"
#include "core/save/save_cipher.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/common_utils.h"

void GameMaster::Initialize() {
  isEncodingSave = ports.preferences && ports.preferences->GetInt(kEncodeSaveKey, 0) == 1;
  // The key is derived here, once per run; a password setting that is not
  // Base64 was refused when the settings were read, so this serves the default.
  auto password = settings.SavePassword().value_or(AppSettings{}.SavePassword().value_or(""));
  cipher = std::make_unique<SaveCipher>(password, settings.packageId);
  if (ports.files) store = std::make_unique<ProfileStore>(*ports.files, *cipher, settings.packageId);
  InitGameVersion();
  InitGameParams();
  LoadUserProfile();
  TrackFirstOpen();
  SaveUserProfile();
}

// ---- packaged texts --------------------------------------------------------------

namespace {

// A packaged read that cannot start (no assets) still ends, with the reason.
engine::Task<> ReadPackaged(const engine::Assets* assets, std::string file,
                            Tervalo::GameFramework::CommonUtils::TextCallback done) {
  if (assets) {
    co_await Tervalo::GameFramework::CommonUtils::LoadTextFileFromStreamingAsset(*assets, std::move(file),
                                                                                 std::move(done));
  } else {
    done(false, "[Failure]no packaged files");
  }
}

}  // namespace

void GameMaster::InitGameVersion() {
  Run(ReadPackaged(ports.assets, std::string(kPackagedData) + "version.txt", [this](bool ok, std::string text) {
    versionRead = true;
    if (!ok) {
      engine::LogError("[Version]" + text);
      return;
    }
    engine::LogInfo("[Version]Get Version from file successfully: " + text);
    version = std::move(text);
  }));
}

void GameMaster::InitGameParams() {
  Run(ReadPackaged(ports.assets, std::string(kPackagedData) + "config.dat", [this](bool ok, std::string text) {
    defaultParamsRead = true;
    if (!ok) {
      engine::LogError("[GameParams]" + text);
      return;
    }
    engine::LogInfo("[GameParams]Get GameParams from file successfully: " + text);
    _defaultGameParams = std::move(text);
  }));
}

// ---- profile ----------------------------------------------------------------------

void GameMaster::LoadUserProfile() {
  if (!store) {
    engine::LogError("[LoadUserProfile]no data folder; a new profile is used");
    userProfile.SetProfile(ProfileData{});
    ActivateEncoding();
    return;
  }
  ProfileStore::Loaded loaded = store->Load();
  if (!loaded.error.empty()) engine::LogError("[LoadUserProfile]" + loaded.error);
  // The file's own form decides, whatever the preference says: it can be out of
  // step after a kill between the write and the preference flush.
  if (loaded.form == ProfileStore::Form::Plain) {
    isEncodingSave = false;
  } else {
    ActivateEncoding();
  }
  userProfile.SetProfile(std::move(loaded.profile));
  // A profile read from the backup must reach the main file again.
  if (loaded.source == ProfileStore::Source::Backup) userProfile.MarkDirty();
}

void GameMaster::ActivateEncoding() {
  if (isEncodingSave) return;
  isEncodingSave = true;
  if (ports.preferences) ports.preferences->SetInt(kEncodeSaveKey, 1);
}

void GameMaster::SaveUserProfile() {
  if (!userProfile.IsDirty()) return;
  std::string error = store ? store->Save(userProfile.Profile()) : "no data folder";
  if (!error.empty()) {
    engine::LogError("Failed to save user profile: " + error);
    _saveFailed = true;
    return;  // still marked changed: the next save or the quit tries again
  }
  userProfile.CleanDirty();
  // A plain save is given up only now that the encrypted record is written.
  ActivateEncoding();
}

void GameMaster::TrackFirstOpen() {
  if (!ports.analytics) {
    if (userProfile.TimeStampInSeconds_firstTimeOpen() < 1)
      userProfile.SetTimeStampInSeconds_firstTimeOpen(NowSeconds());
    return;
  }
  ports.analytics->SetDay0TimeLimit(Day_0_Time_limit);
  const int sentAt = ports.analytics->LogEventFirstOpenWithTime();
  if (sentAt >= 0) {
    userProfile.SetTimeStampInSeconds_firstTimeOpen(sentAt);
    return;
  }
  if (userProfile.TimeStampInSeconds_firstTimeOpen() < 1) userProfile.SetTimeStampInSeconds_firstTimeOpen(NowSeconds());
  ports.analytics->SetFirstOpenTimestamp(userProfile.TimeStampInSeconds_firstTimeOpen());
}

// ---- remote values ---------------------------------------------------------------------

void GameMaster::LoadingAdData() {
  const std::string text = ports.remote ? ports.remote->GetString("AdData", "") : "";
  if (!text.empty()) {
    std::string error;
    if (auto parsed = Tervalo::GameFramework::ParseAdData(text, &error)) {
      adData = *parsed;
    } else {
      engine::LogError("[AdData]" + error);
    }
  }
  if (!adData) adData = Tervalo::GameFramework::AdData{};

  if (ports.remote) {
    const int level = ports.remote->GetInt("StorageLevel", _storageLevel);
    if (level >= 0) {
      _storageLevel = level;
    } else {
      engine::LogError("StorageLevel " + std::to_string(level) + " is below 0; ignored");
    }
  }
  _gameParams = BuildGameParams(ports.remote ? ports.remote->GetString("GameParams", "") : "", _defaultGameParams);
}

void GameMaster::UpdateDailyRewardLevel() {
  if (!ports.remote) return;
  const int level = ports.remote->GetInt("DailyRewardLevel", dailyRewardLevel);
  if (level >= 0) {
    dailyRewardLevel = level;
  } else {
    engine::LogError("DailyRewardLevel " + std::to_string(level) + " is below 0; ignored");
  }
}

void GameMaster::LoadRemoteTunables(const std::function<void()>& afterBonusDamage) {
  if (!ports.remote) {
    if (afterBonusDamage) afterBonusDamage();
    return;
  }
  RemoteValues& remote = *ports.remote;
  SetCheatPass(remote.GetString("CheatPass", ""));
  SetGameSpeed(remote.GetFloat("GameSpeed", MAX_SPEED));
  SetClaimFreeTutorial(remote.GetBool("FreeClaimTutorial", false));
  SetAdsDelayTimer(remote.GetFloat("AdsDelayTimer", _adsDelay));
  SetSkipFunction(remote.GetBool("SkipFunction", false));
  SetABTestGroup(remote.GetString("ABGroup", ""));
  SetBonusDamage(remote.GetFloat("BonusDmg", bonusDmg));
  if (afterBonusDamage) afterBonusDamage();
  SetAudioAdDelayTimer(remote.GetFloat("AudioAdDelayTimer", AudioAdDelayTimer()));
  SetEnableAudioAd(remote.GetBool("EnableAudioAd", _enableAudioAd));
  SetAOAShowDay(remote.GetInt("AOADay", aoaDay));
  SetActiveHapticArrow(remote.GetBool("ActiveHapticArrow", _activeHapticArrow));
}
