// The one component through which the game reaches ads: the banner and the
// full-screen kinds (interstitial, rewarded, app-open). It sits on a persistent
// object under the services root. `GameMaster` is the only caller of the show
// operations; it applies the game's own gates before it asks.
//
// Every show request hands back exactly one success or failure callback, on the
// main thread: inside the show call, inside an ad callback, inside the 3-second
// watchdog that ends a request whose ad never shows, or, for a rewarded failure
// routed to the game's error popup, when the popup's continue action runs.
// A new request of a kind replaces that kind's pending callbacks.
//
// Each kind reloads after it has been shown, and after a failed load it retries
// with a delay of 2, 4, 8 ... 64 seconds. The network is the world's
// `platform::sdk::AdServices` service; the connection test is its
// `platform::sdk::Reachability` service (none: always reachable).
//
// Not a registering singleton: the shared instance is found by search, and the
// object lives as long as the services root it sits under.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"
#include "platform/sdk/ads.h"

namespace Tervalo::GameFramework {

class AdWrapper : public MonoSingleton<AdWrapper> {
 public:
  using Callback = std::function<void()>;
  using FailureCallback = std::function<void(const std::string& errorKey)>;
  using ContinueAction = std::function<void()>;

  static constexpr double kWatchdogSeconds = 3.0;  // of the game's own frames
  static constexpr int kMaxRetryExponent = 6;      // retry delays stop growing at 2^6 = 64 s

  // ---- scene values ---------------------------------------------------------------
  bool ENABLE_BANNER_ADS = false;                     // show the banner as soon as the network is ready
  bool allowInterstitialDelay = false;                // the wrapper's own spacing of interstitials
  int delayBeforeFirstInterstitial = 20;              // seconds after start-up
  int delayBetweenInterstitial = 20;                  // seconds after an interstitial
  int delayBetweenRewardedVideoAndInterstitial = 15;  // seconds after a rewarded ad
  int maxSessionBetweenInterstitial = 3;              // the n-th refused request is shown anyway

  // ---- what the owner assigns (one each; an assignment replaces the last) -------------
  /// The loading overlay: true when a full-screen ad is about to show, false when it ends.
  std::function<void(bool)> activeLoadingEvent;
  /// Routes a failed rewarded request to the game's error popup. The continue
  /// action, run when the popup closes, hands the error to the pending failure.
  std::function<void(const std::string& errorKey, ContinueAction)> rewardVideoFailedEvent;
  /// Raised when a full-screen ad ends.
  Callback FullscreenAdCloseEvent;
  /// Raised once the mediation SDK has initialised.
  engine::Event<const platform::sdk::AdSdkConfiguration&> onInitializedCallbackEvent;

  // ---- error keys ---------------------------------------------------------------------
  const std::string VideoAdsNotAvailable = "UI_REWARD_NOT_AVAILABLE";  // none ready, or it failed to display
  const std::string VideoAdsSkipped = "UI_REWARD_AD_SKIP";             // skipped, or ended by the watchdog
  const std::string NoInternetAvailable = "UI_NO_INTERNET";

  // ---- readiness: an empty placement is the network's default one ------------------------
  bool IsInterstitialAdReady(std::string_view placement = {}) const;
  bool IsRewardedVideoReady(std::string_view placement = {}) const;
  bool IsAppOpenAdReady(std::string_view placement = {}) const;

  // ---- showing ----------------------------------------------------------------------------
  void ShowBanner();
  void HideBanner();
  bool IsBannerShow() const { return isBannerShow; }
  /// True when an ad is being shown. Under the wrapper's spacing a refused
  /// request runs `success` at once; a request that cannot show runs `failure`.
  bool ShowInterstitialAd(Callback success, Callback failure, std::string_view placement);
  void ShowRewardVideo(Callback success, FailureCallback failure, std::string_view placement);
  /// False at once, running nothing, while an interstitial or rewarded ad shows.
  bool ShowAppOpenAd(Callback success, Callback failure, std::string_view placement);

  // ---- retries --------------------------------------------------------------------------------
  /// Seconds before the next load after `retryCount` failures in a row: 2^min(6, count).
  static double CalculateRetryTime(int retryCount);
  /// Waits `delaySeconds` of game time (again while the connection test says
  /// there is none), then runs `load` once.
  engine::Task<> RetryLoadingAds(double delaySeconds, std::function<void()> load);

  // ---- state, for the game and for checks ----------------------------------------------------
  bool IsFullScreenOnScreen() const { return isFullScreenOnScreen; }
  const std::string& RewardedAdPlacement() const { return rewardedAdPlacement; }
  int RetryAttempt(platform::sdk::FullscreenAd kind) const;
  bool WatchdogRunning() const { return watchdogId != 0; }

 protected:
  /// Records the start-up time. Takes the place of the singleton base's
  /// registration: the wrapper is found by search.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Kind = platform::sdk::FullscreenAd;

  platform::sdk::AdServices* Ads() const;
  double Now() const;
  static platform::sdk::AdPlacement PlacementOf(std::string_view name);

  // start-up and loading (ad_wrapper_loading.cpp)
  engine::Task<> StartUp();
  void SubscribeClient(platform::sdk::AdMediationClient& client);
  void OnLoaded(Kind kind, bool success);
  void Reload(Kind kind);
  int& RetryCount(Kind kind);

  // showing (ad_wrapper_showing.cpp)
  void StartWatchdog(Kind kind);
  void StopWatchdog();
  engine::Task<> Watchdog(Kind kind, uint64_t id);
  void RaiseLoading(bool on);
  void RaiseClose();
  void EndRewardedByErrorRoute(const std::string& key);
  void RunRewardedFailure(const std::string& key);

  void OnInterstitialCompleted();
  void OnInterstitialFailedToDisplay();
  void OnInterstitialHidden();
  void OnInterstitialWatchdog();
  void OnRewardedCompleted();
  void OnRewardedSkipped();
  void OnRewardedFailedToDisplay();
  void OnRewardedDismissed();
  void OnRewardedReward();
  void OnRewardedWatchdog();
  void OnAppOpenHidden();
  void OnAppOpenFailedToDisplay();
  void OnAppOpenWatchdog();
  static void OnRevenuePaid(const platform::sdk::AdRevenue& revenue, std::string_view kind);

  double startUpTime = 0;            // real seconds since the app started, at creation
  double interstitialShownTime = 0;  // when the last interstitial completed
  int interstitialSessionCount = 0;  // requests refused by the spacing since the last one shown
  double rewardVideoShownTime = 0;   // when the last rewarded ad completed or was skipped
  bool isBannerShow = false;
  bool isFullScreenOnScreen = false;
  uint64_t watchdogId = 0;  // the running watchdog, 0 for none
  uint64_t lastWatchdogId = 0;
  int rewardedRetryAttempt = 0;
  int interstitialRetryAttempt = 0;
  int appOpenRetryAttempt = 0;
  std::string rewardedAdPlacement = "app_start";
  bool startUpBegun = false;

  Callback interstitialSuccess;
  Callback interstitialFailure;
  Callback appOpenSuccess;
  Callback appOpenFailure;
  Callback rewardedSuccess;
  FailureCallback rewardedFailure;

  std::vector<engine::Subscription> layerSubscriptions;   // while enabled
  std::vector<engine::Subscription> clientSubscriptions;  // for the run
};

}  // namespace Tervalo::GameFramework
