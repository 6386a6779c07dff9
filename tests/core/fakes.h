// Stand-ins for the outside layers of the hub: a data folder that can fail or
// be killed at any step, preferences, remote values, an ad wrapper that acts
// as told, analytics and views that record.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ad_facade.h"
#include "core/ports/device.h"
#include "core/ports/hub_analytics.h"
#include "core/ports/hub_views.h"
#include "core/ports/preference_store.h"
#include "core/ports/remote_values.h"
#include "core/save/save_files.h"

namespace fakes {

/// The process was killed at a step: what was durable stays on the disk.
struct Killed {};

/// A data folder in memory. Every step counts: a read, each of the four steps
/// of a whole-file replacement (write beside, sync, rename over, sync the
/// folder) and a rename. One step can be made to fail or to kill the process.
class Files : public SaveFiles {
 public:
  // Holds the ".tmp" files too, and keeps its content after Killed is thrown, so a test can look
  // at what a restart would find.
  std::map<std::string, std::string> disk;
  // Number of the next step, from 0. For a Read followed by ReplaceWhole, the read is 0, the write
  // 1, the sync 2, the rename 3 and the folder sync 4; killAt = 3 then leaves the old target and a
  // complete ".tmp" file.
  int steps = 0;
  int failAt = -1;           // this step returns an error
  int killAt = -1;           // this step kills the process
  // Looked at by Rename only; the rename step inside ReplaceWhole is stopped with failAt or
  // killAt.
  bool failRenames = false;  // every rename fails (a read-only folder, say)

  // A missing file is told apart from a failed read: it sets the second field and carries no error
  // text.
  ReadResult Read(const std::string& name) override {
    if (!Step()) return {std::nullopt, false, "read failed"};
    auto it = disk.find(name);
    if (it == disk.end()) return {std::nullopt, true, {}};
    return {it->second, false, {}};
  }

  std::string ReplaceWhole(const std::string& name, std::string_view bytes) override {
    const std::string beside = name + ".tmp";
    // A kill during the write leaves half a file beside; the target is untouched.
    if (!Step([&] { disk[beside] = std::string(bytes.substr(0, bytes.size() / 2)); })) return "write failed";
    disk[beside] = std::string(bytes);
    if (!Step()) return "sync failed";
    if (!Step()) return "rename failed";
    // The target changes here in one go, after the write, sync and rename steps have passed, so an
    // earlier stop leaves its old bytes whole.
    disk[name] = disk[beside];
    disk.erase(beside);
    // The new bytes are already in place, so a failure here returns an error although the next
    // Read finds the new content.
    if (!Step()) return "folder sync failed";
    return {};
  }

  std::string Rename(const std::string& from, const std::string& to) override {
    // Step comes first so that the rename is counted even when failRenames refuses it.
    if (!Step() || failRenames) return "rename failed";
    auto it = disk.find(from);
    if (it == disk.end()) return "no such file";
    disk[to] = it->second;
    disk.erase(it);
    return {};
  }

  // Not a step: it neither moves the counter nor can be made to fail or kill.
  bool Exists(const std::string& name) override { return disk.contains(name); }

 private:
  // The default type is needed because a default argument takes no part in template deduction;
  // without it a plain Step() would not compile.
  template <class OnKill = void (*)()>
  bool Step(OnKill onKill = [] {}) {
    // The counter moves on before the check, so failAt and killAt each strike once, and the same
    // object can serve the run after a kill.
    const int step = steps++;
    if (step == killAt) {
      onKill();
      throw Killed{};
    }
    return step != failAt;
  }
};

class Preferences : public PreferenceStore {
 public:
  std::map<std::string, int> values;
  // SetInt is visible to GetInt at once, so only this count shows whether the code under test also
  // asked for a save.
  int saves = 0;
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  int GetInt(const std::string& key, int fallback) const override {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
  }
  void SetInt(const std::string& key, int value) override { values[key] = value; }
  void Save() override { saves++; }
};

/// Remote values as texts; the getters convert as the backend's do.
class Remote : public RemoteValues {
 public:
  std::map<std::string, std::string> values;
  int GetInt(const std::string& key, int fallback) const override {
    auto v = Find(key);
    if (!v) return fallback;
    try {
      size_t used = 0;
      int n = std::stoi(*v, &used);
      // The whole text must be the number: "12abc" parses as 12 but uses 2 of 5 characters, so the
      // fallback is returned.
      return used == v->size() ? n : fallback;
    } catch (...) {
      // std::stoi throws when there are no digits or the value does not fit an int; both end in
      // the fallback.
      return fallback;
    }
  }
  float GetFloat(const std::string& key, float fallback) const override {
    auto v = Find(key);
    if (!v) return fallback;
    try {
      size_t used = 0;
      float n = std::stof(*v, &used);
      return used == v->size() ? n : fallback;
    } catch (...) {
      return fallback;
    }
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Find(key).value_or(fallback);
  }
  bool GetBool(const std::string& key, bool fallback) const override {
    auto v = Find(key);
    // A missing value equals neither word. The match is exact, so "True" or "1" gives the fallback
    // as well.
    if (v == "true") return true;
    if (v == "false") return false;
    return fallback;
  }

 private:
  std::optional<std::string> Find(const std::string& key) const {
    auto it = values.find(key);
    // An empty text counts as no value, for all four getters.
    if (it == values.end() || it->second.empty()) return std::nullopt;
    return it->second;
  }
};

/// An ad wrapper whose readiness is set by the test and whose shown ads end
/// when the test says how.
class Ads : public AdFacade {
 public:
  // A placement that is not listed is not ready. Showing an ad leaves its flag as it was.
  std::map<std::string, bool> rewardedReady, interstitialReady, appOpenReady;  // by placement
  bool interstitialSpacingRefuses = false;
  std::vector<std::string> shown;  // "rewarded:RW_HighCPM", "interstitial:", ...
  int bannerShows = 0, bannerHides = 0;

  // One slot for rewarded and interstitial ads alike: the ad shown later replaces the callback of
  // the earlier one.
  Callback pendingSuccess;
  Failure pendingFailure;
  Callback pendingInterstitialFailure;
  std::function<void(bool)> loading;
  std::function<void(const std::string&, Callback)> rewardedFailed;

  bool IsRewardedVideoReady(const std::string& p) const override { return Ready(rewardedReady, p); }
  bool IsInterstitialAdReady(const std::string& p) const override { return Ready(interstitialReady, p); }
  bool IsAppOpenAdReady(const std::string& p) const override { return Ready(appOpenReady, p); }

  void ShowRewardVideo(Callback success, Failure failure, const std::string& placement) override {
    // Stored before the readiness check, because ErrorRoute looks for the failure callback in its
    // slot.
    pendingSuccess = std::move(success);
    pendingFailure = std::move(failure);
    if (!IsRewardedVideoReady(placement)) return ErrorRoute("UI_REWARD_NOT_AVAILABLE");
    shown.push_back("rewarded:" + placement);
  }
  bool ShowInterstitialAd(Callback success, Callback failure, const std::string& placement) override {
    // Tested before readiness. A refusal for spacing runs the success callback at once, so the
    // caller's flow continues although no ad was shown and false is returned.
    if (interstitialSpacingRefuses) {
      if (success) success();
      return false;
    }
    if (!IsInterstitialAdReady(placement)) {
      if (failure) failure();
      return false;
    }
    pendingSuccess = std::move(success);
    pendingInterstitialFailure = std::move(failure);
    shown.push_back("interstitial:" + placement);
    return true;
  }
  bool ShowAppOpenAd(Callback success, Callback failure, const std::string& placement) override {
    if (!IsAppOpenAdReady(placement)) {
      if (failure) failure();
      return false;
    }
    shown.push_back("app_open:" + placement);
    return true;
  }
  void ShowBanner() override { bannerShows++; }
  void HideBanner() override { bannerHides++; }
  void SetLoadingCallback(std::function<void(bool)> callback) override { loading = std::move(callback); }
  void SetRewardedFailedCallback(std::function<void(const std::string&, Callback)> callback) override {
    rewardedFailed = std::move(callback);
  }

  // ---- endings of the ad on screen ----
  void Complete() {
    // The slot is emptied before the call, so a second Complete does nothing and an ad started
    // from the callback keeps its own success callback.
    if (auto call = std::exchange(pendingSuccess, nullptr)) call();
    pendingFailure = nullptr;
  }
  // Success is dropped first; the failure then takes the same route as an ad that was not
  // available.
  void Skip() {
    pendingSuccess = nullptr;
    ErrorRoute("UI_REWARD_AD_SKIP");
  }
  // Goes straight to the failure callback with the test's key, without asking the rewardedFailed
  // handler.
  void FailToDisplay(const std::string& key) {
    pendingSuccess = nullptr;
    if (auto call = std::exchange(pendingFailure, nullptr)) call(key);
  }
  void InterstitialFails() {
    if (auto call = std::exchange(pendingSuccess, nullptr)) call();  // a failed display counts as done
  }

 private:
  static bool Ready(const std::map<std::string, bool>& m, const std::string& p) {
    auto it = m.find(p);
    return it != m.end() && it->second;
  }
  // With a handler set, the failure callback waits until the handler runs the continuation it is
  // given; without one it is called at once. Running the continuation twice reports the failure
  // once. It captures this object, which must therefore outlive it.
  void ErrorRoute(const std::string& key) {
    if (rewardedFailed) {
      rewardedFailed(key, [this, key] {
        if (auto call = std::exchange(pendingFailure, nullptr)) call(key);
      });
    } else if (auto call = std::exchange(pendingFailure, nullptr)) {
      call(key);
    }
  }
};

class Analytics : public HubAnalytics {
 public:
  // All kinds of event share this list, so tests can check their order. Levels are written as
  // passed: LogEventLevel(3, true) gives "level3_finish".
  std::vector<std::string> events;
  bool firstOpenSent = false;
  // Separate from Clock::now: a test that moves one has to move the other itself.
  int now = 1'800'000'000;
  int firstOpenTimestamp = 0;

  void LogFunnelEvent(const std::string& name) override { events.push_back("fn_" + name); }
  void LogEventLevel(int level, bool finish) override {
    events.push_back("level" + std::to_string(level) + (finish ? "_finish" : "_start"));
  }
  void LogEventFinalLevel(int level, bool finish) override {
    events.push_back("finallevel" + std::to_string(level) + (finish ? "_finish" : "_start"));
  }
  void LogWatchInterstitial(int level) override { events.push_back("watch_inter " + std::to_string(level)); }
  void LogOpenViaPushNotification(int level, int id, const std::string& name) override {
    events.push_back("open_via_pn " + std::to_string(level) + " " + std::to_string(id) + " " + name);
  }
  void SetDay0TimeLimit(int) override {}
  void SetFirstOpenTimestamp(int seconds) override { firstOpenTimestamp = seconds; }
  int LogEventFirstOpenWithTime() override {
    // The flag is set and its old value read in one go: the first call logs the event and returns
    // the time, later ones return -1 and log nothing.
    if (std::exchange(firstOpenSent, true)) return -1;
    events.push_back("first_open");
    return now;
  }
  void LogAutoQuality(const std::string& name) override { events.push_back("android_auto_quality_" + name); }
  void LogDownScaleQuality(const std::string& name) override { events.push_back("android_downScale_" + name); }
  void LogDownScaleUnderLowest() override { events.push_back("android_downScale_under_lowest"); }
  void TrackAttributionOnce(const std::string& token) override { events.push_back("adjust " + token); }
};

class Views : public HubViews {
 public:
  struct Popup {
    std::string title, message;
    std::function<void()> onOk;
  };
  std::vector<Popup> popups;
  // Popups are not written here, only views shown and hidden, and without their flags.
  std::vector<std::string> log;

  void ShowView(const std::string& name, bool) override { log.push_back("show " + name); }
  void HideView(const std::string& name, bool, bool) override { log.push_back("hide " + name); }
  void ShowInfoPopup(const std::string& title, const std::string& message, std::function<void()> onOk,
                     const std::string&) override {
    popups.push_back({title, message, std::move(onOk)});
  }
  /// The player closes the last popup.
  void PressOk() {
    // Needs an open popup. The callback is moved out and the popup removed before the call,
    // because the callback may open another popup, which a later pop_back would remove instead.
    auto onOk = std::move(popups.back().onOk);
    popups.pop_back();
    if (onOk) onOk();
  }
};

class Clock : public WallClock {
 public:
  // Stands still until a test changes it.
  double now = 1'800'000'000;
  double UtcSeconds() const override { return now; }
};

class Display : public DisplaySettings {
 public:
  float dpi = 300;
  // Start values differ, 0 and 1, and stay until the setters are called, so a test can see whether
  // the code set them.
  int frameRate = 0, vsync = 1;
  float factor = 0;
  bool shadows = true;
  float ScreenDpi() const override { return dpi; }
  void SetTargetFrameRate(int fps) override { frameRate = fps; }
  void SetVsyncCount(int count) override { vsync = count; }
  void SetResolutionDpiFactor(float f) override { factor = f; }
  float ResolutionDpiFactor() const override { return factor; }
  bool ShadowsOn() const override { return shadows; }
  void SetShadows(bool on) override { shadows = on; }
};

}  // namespace fakes
