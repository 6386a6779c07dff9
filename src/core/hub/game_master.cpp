// The hub's tunables, speed, cheat state, effects, level bookkeeping and life cycle.
#include "core/hub/game_master.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/save/profile_store.h"
#include "core/save/save_cipher.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

GameMaster::GameMaster() = default;
GameMaster::~GameMaster() = default;

std::string GameMaster::AdUnitName(AdUnit unit) { return unit == AdUnit::RW_HighCPM ? "RW_HighCPM" : "INT_HighCPM"; }

// Any port may be null, so the methods below test each one before they use it. The cheat pass
// starts as the one in the settings until `SetCheatPass` replaces it.
void GameMaster::Connect(const Ports& connected, AppSettings appSettings) {
  ports = connected;
  settings = std::move(appSettings);
  cheatPass = settings.cheatPass;
  quality = connected.quality;
}

double GameMaster::RealTime() const { return GetWorld().time.unscaledTime; }

int GameMaster::NowSeconds() const {
  // Held to the int range before the cast, which would be undefined beyond it. A result of 0 can
  // also mean that there is no clock.
  return ports.clock ? static_cast<int>(std::clamp(ports.clock->UtcSeconds(), 0.0, 2147483647.0)) : 0;
}

void GameMaster::ActiveStorageChest() {
  userProfile.SetIsActiveChest(true);
  SaveUserProfile();
}

void GameMaster::SetAdsDelayTimer(float seconds) {
  // A refused value (NaN, infinite, zero or negative) leaves the delay as it was.
  if (std::isfinite(seconds) && seconds > 0) _adsDelay = seconds;
}

void GameMaster::SetBonusDamage(float factor) {
  // Any number serves, but one the fight cannot multiply by.
  if (std::isfinite(factor)) bonusDmg = factor;
}

void GameMaster::SetGameSpeed(float maxSpeed) {
  // `MAX_SPEED` is a variable despite its spelling. It has to stay above `MIN_SPEED`, so a value
  // equal to the minimum is refused too.
  if (std::isfinite(maxSpeed) && maxSpeed > MIN_SPEED) MAX_SPEED = maxSpeed;
}

void GameMaster::SetAOAShowDay(int day) {
  if (day > 0) aoaDay = day;
}

std::string GameMaster::VersionForCheck() const {
  std::string text = version.value_or("");
  // Removes each lower-case 'v', wherever it stands: "v1.2.3" becomes "1.2.3". With no version set
  // the result is empty.
  std::erase(text, 'v');
  return text;
}

// ---- levels ----------------------------------------------------------------------

void GameMaster::StartLevel(int level, bool isFinalLevel) {
  if (ports.analytics) {
    ports.analytics->LogFunnelEvent("gameplay_start");
    ports.analytics->LogEventLevel(level, false);
  }
  engine::LogInfo("=====Start Level " + std::to_string(level));
  if (isFinalLevel && ports.analytics) ports.analytics->LogEventFinalLevel(level, false);
}

void GameMaster::FinishLevel(int level, bool isFinalLevel) {
  engine::LogInfo("=====Finish Level " + std::to_string(level));
  if (ports.analytics) ports.analytics->LogEventLevel(level, true);
  // The milestones count the level reached, not the one finished: finishing level 9 looks for
  // milestone 10.
  Adjust_LogLevelUp(level + 1);
  if (isFinalLevel && ports.analytics) ports.analytics->LogEventFinalLevel(level, true);
}

void GameMaster::Adjust_LogLevelUp(int levelNumber) {
  // Relies on the milestones being in ascending order, since the first larger number ends the
  // search. With 5, 10 and 20, level 10 passes 5 and reports 10, while level 12 stops at 20 and
  // reports nothing.
  for (auto& milestone : android_level_up) {
    if (milestone.number > levelNumber) return;
    if (milestone.number == levelNumber) {
      if (ports.analytics) ports.analytics->TrackAttributionOnce(milestone.token);
      return;
    }
  }
}

void GameMaster::OnTrackingOpenViaPN(int notificationId, const std::string& name) {
  if (ports.analytics) ports.analytics->LogOpenViaPushNotification(CurrentLevel() + 1, notificationId, name);
}

// ---- online data in use ------------------------------------------------------------

void GameMaster::AddActiveRemote(const std::string& key) {
  // Keys are not checked for duplicates: one added twice is listed twice in the joined name.
  activeRemoteData.push_back(key);
  activeRemoteName.clear();
  for (size_t i = 0; i < activeRemoteData.size(); ++i) activeRemoteName += (i ? "," : "") + activeRemoteData[i];
}

// ---- cheat, UI and effects -------------------------------------------------------------

void GameMaster::SetCheatPass(const std::string& text) {
  // An empty text counts as blank too, because `all_of` is true for an empty range. The `unsigned
  // char` parameter is needed because `isspace` is undefined for negative values.
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  if (!blank) cheatPass = text;
}

void GameMaster::ActiveCheat() {
  isCheatActive = true;
  HideBanner();
}

void GameMaster::ToggleUI(bool isEnable) {
  uiEnabled = isEnable;
  for (UiLayer* layer : UICanvasGroups)
    if (layer) layer->SetAlpha(isEnable ? 1.0f : 0.0f);
}

void GameMaster::SetActiveEffect(bool active) {
  activeEffect = active;
  // The display is touched only when its shadows differ from the wanted state; `activeEffect` is
  // recorded even without a display.
  if (ports.display && ports.display->ShadowsOn() != active) ports.display->SetShadows(active);
}

void GameMaster::Replay(HubEffect* fx) {
  if (!fx) return;
  // A running effect is stopped first so that it starts over; `Switch`, by contrast, leaves a
  // running effect alone.
  if (fx->IsPlaying()) fx->Stop(true);
  fx->Play();
}

void GameMaster::Switch(HubEffect* fx, bool on) {
  if (!fx) return;
  if (!on) {
    fx->Stop(false);
  } else if (!fx->IsPlaying()) {
    fx->Play();
  }
}

// ---- quality at start-up ---------------------------------------------------------------

void GameMaster::CheckAutoQuality() {
  auto* options = quality.Get();
  if (allowAutoQuality && options) {
    // Cleared so that later calls neither subscribe again nor choose a level again; they only
    // refresh the effects below.
    allowAutoQuality = false;
    // Subscribed before a level is chosen, so that a change made by the detection below also
    // reaches the profile.
    qualitySubscription = options->qualityChangedEvent.Subscribe([this](int level) { OnQualityChange(level); });
    // Read before the options do anything, since a change of quality would overwrite the saved
    // level through `OnQualityChange`.
    const int saved = userProfile.SavedQualityLevel();
    options->LoadGameQualityJson();
    if (saved >= 0 && options->IsValidLevel(saved)) {
      options->SetQuality(saved);
    } else {
      // A saved level that names no preset is as good as none: let the screen choose again.
      if (saved >= 0) engine::LogError("Saved quality level " + std::to_string(saved) + " has no preset; detecting");
      options->DetectGameOptions(nullptr);
    }
  }
  // Without quality options the level is -1, which turns the effects off.
  const int level = options ? static_cast<int>(options->CurrentQualityLevel()) : -1;
  SetActiveEffect(level > 1);
}

void GameMaster::OnQualityChange(int level) { userProfile.SetSavedQualityLevel(level); }

// ---- life cycle ------------------------------------------------------------------------

void GameMaster::OnApplicationPause(bool paused) {
  if (paused) {
    if (ports.preferences) ports.preferences->Save();
    // A phone may kill a paused app without a quit: the profile goes to disk now.
    SaveUserProfile();
  } else {
    CheckShowAOA();
  }
}

// Saves again even if a pause has just done so, since a quit need not follow a pause.
void GameMaster::OnApplicationQuit() { SaveUserProfile(); }
