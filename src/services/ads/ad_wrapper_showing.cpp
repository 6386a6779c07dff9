// Showing ads: the banner, the three full-screen kinds, the wrapper's spacing of
// interstitials, the watchdog, and how each ending hands back its callback.
#include <utility>

#include "platform/sdk/reachability.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"

namespace Tervalo::GameFramework {

namespace {

/// Runs a pending callback at most once: it is cleared before it runs.
template <class F, class... Args>
void RunOnce(F& pending, Args&&... args) {
  // The callback is moved out before the call, so one that asks for another ad can store its
  // successor in the same field, and this function does not wipe it afterwards.
  F callback = std::exchange(pending, nullptr);
  if (callback) callback(std::forward<Args>(args)...);
}

void TrackAdCompleted() {
  if (auto* adjust = ::Tervalo::AdjustHelper::Instance()) adjust->TrackAdCompleted();
}

}  // namespace

// ---- banner ---------------------------------------------------------------------------

void AdWrapper::ShowBanner() {
  // The flag is set when the banner is asked for, not when it appears, so a second call made while
  // the ad client is still starting does not begin a second wait.
  if (isBannerShow) return;
  isBannerShow = true;
  // The lambda captures nothing and takes the wrapper as a parameter. A parameter is kept in the
  // coroutine's frame, while a capture would die with the temporary lambda at the first
  // suspension.
  Run([](AdWrapper* self) -> engine::Task<> {
    co_await engine::WaitUntil([self] {
      // The service and its client are looked up again at each check, and a null one counts as not
      // ready yet.
      auto* ads = self->Ads();
      auto* client = ads ? ads->Client() : nullptr;
      return client && client->IsInitialized();
    });
    self->Ads()->ShowBanner(platform::sdk::BannerPosition::Bottom, platform::sdk::BannerSize::Smart);
  }(this));
}

void AdWrapper::HideBanner() {
  if (!isBannerShow) return;
  isBannerShow = false;
  if (auto* ads = Ads()) ads->HideBanner();
}

// ---- the overlay, the close event and the watchdog -------------------------------------

void AdWrapper::RaiseLoading(bool on) {
  if (activeLoadingEvent) activeLoadingEvent(on);
}

void AdWrapper::RaiseClose() {
  if (FullscreenAdCloseEvent) FullscreenAdCloseEvent();
}

void AdWrapper::StartWatchdog(Kind kind) {
  // Each start takes a new id, which lets a routine that runs out tell whether it is still the
  // current one.
  watchdogId = ++lastWatchdogId;
  StartRoutine(Watchdog(kind, watchdogId));
}

void AdWrapper::StopWatchdog() {
  // The watchdog is this component's only frame-stepped routine.
  StopRoutines();
  watchdogId = 0;
}

engine::Task<> AdWrapper::Watchdog(Kind kind, uint64_t id) {
  // Counts the game's frames: behind a full-screen ad the game is paused and no
  // frame passes, so only an ad that never shows runs this out.
  double elapsed = GetWorld().time.deltaTime;
  // The time is tested before the frame's delta is added. With deltas of 0.5 and a limit of 1,
  // elapsed starts at 0.5, the first pass raises it to 1.0, and the second pass ends the loop.
  for (;;) {
    co_await engine::EndOfFrame();
    if (elapsed >= kWatchdogSeconds) break;
    elapsed += GetWorld().time.deltaTime;
  }
  // The id is cleared only if it is still this routine's own, so a newer watchdog's id is kept.
  // The handlers below run inside this routine and so have no need to stop it.
  if (watchdogId == id) watchdogId = 0;
  switch (kind) {
    case Kind::Interstitial:
      OnInterstitialWatchdog();
      break;
    case Kind::Rewarded:
      OnRewardedWatchdog();
      break;
    case Kind::AppOpen:
      OnAppOpenWatchdog();
      break;
  }
}

// ---- interstitial -------------------------------------------------------------------------

bool AdWrapper::ShowInterstitialAd(Callback success, Callback failure, std::string_view placement) {
  // Success is stored before the spacing check because a refused request runs it too: the caller's
  // flow goes on as if the ad were done, and only the false result tells the difference.
  interstitialSuccess = std::move(success);
  if (allowInterstitialDelay) {
    const double now = Now();
    // One unexpired delay is enough to refuse. With an interstitial finished at 100 and a delay of
    // 60, a request at 150 is refused by that test, and one at 160 passes it.
    const bool refused = now < startUpTime + delayBeforeFirstInterstitial ||
                         now < interstitialShownTime + delayBetweenInterstitial ||
                         now < rewardVideoShownTime + delayBetweenRewardedVideoAndInterstitial;
    // The count grows only on requests that the delays refuse. With a maximum of 3, the first two
    // are turned away as 1 and 2; the third makes 3, fails the comparison and goes through in
    // spite of the delays.
    if (refused && ++interstitialSessionCount < maxSessionBetweenInterstitial) {
      RunOnce(interstitialSuccess);
      return false;
    }
    // The count restarts once a request gets past the spacing, even if no ad turns out to be ready
    // below.
    interstitialSessionCount = 0;
  }
  interstitialFailure = std::move(failure);
  const auto where = PlacementOf(placement);
  auto* ads = Ads();
  if (ads && ads->IsReady(Kind::Interstitial, where)) {
    RaiseLoading(true);
    // The old watchdog goes before the new one starts, because stopping ends whatever is running.
    // The new one and the flag are in place before Show, so an ending reported from within that
    // call finds them to clear; started later, the watchdog would outlive its ad.
    StopWatchdog();
    isFullScreenOnScreen = true;
    StartWatchdog(Kind::Interstitial);
    ads->Show(Kind::Interstitial, where);
    return true;
  }
  RunOnce(interstitialFailure);
  return false;
}

void AdWrapper::OnInterstitialCompleted() {
  RunOnce(interstitialSuccess);
  RaiseClose();
  RaiseLoading(false);
  StopWatchdog();
  isFullScreenOnScreen = false;
  // Spacing is measured from the end of the ad. The failed-display and watchdog endings leave this
  // time alone, so an ad that did not complete does not hold back the next one.
  interstitialShownTime = Now();
}

// No close event is raised on this path, unlike completion and the watchdog.
void AdWrapper::OnInterstitialFailedToDisplay() {
  Reload(Kind::Interstitial);
  StopWatchdog();
  interstitialFailure = nullptr;  // a failed display counts as done
  RunOnce(interstitialSuccess);
  RaiseLoading(false);
  isFullScreenOnScreen = false;
}

void AdWrapper::OnInterstitialHidden() {
  Reload(Kind::Interstitial);
  TrackAdCompleted();
}

// Settles the request as a success, so a caller waiting to continue is not left hanging by an ad
// that gave no ending.
void AdWrapper::OnInterstitialWatchdog() {
  AnalyticsHelper::LogInterstitialClosedByCountdown();
  interstitialFailure = nullptr;
  RunOnce(interstitialSuccess);
  RaiseLoading(false);
  RaiseClose();
  isFullScreenOnScreen = false;
  Reload(Kind::Interstitial);
}

// ---- rewarded --------------------------------------------------------------------------------

void AdWrapper::ShowRewardVideo(Callback success, FailureCallback failure, std::string_view placement) {
  // Both callbacks are stored before any check, since the error route takes the failure from its
  // field.
  rewardedSuccess = std::move(success);
  rewardedFailure = std::move(failure);
  rewardedAdPlacement = std::string(placement);
  auto* reachability = GetWorld().Service<platform::sdk::Reachability>();
  // A missing reachability service counts as being online.
  if (reachability && !reachability->IsReachable()) {
    EndRewardedByErrorRoute(NoInternetAvailable);
    return;
  }
  const auto where = PlacementOf(placement);
  auto* ads = Ads();
  if (ads && ads->IsReady(Kind::Rewarded, where)) {
    RaiseLoading(true);
    StopWatchdog();
    isFullScreenOnScreen = true;
    StartWatchdog(Kind::Rewarded);
    ads->Show(Kind::Rewarded, where);
    return;
  }
  EndRewardedByErrorRoute(VideoAdsNotAvailable);
}

void AdWrapper::EndRewardedByErrorRoute(const std::string& key) {
  // With no popup listener the failure runs at once. Otherwise the listener gets the key and a
  // continuation, and the failure waits until that is called; calling it twice for one request
  // still runs the failure once.
  if (!rewardVideoFailedEvent) {
    RunRewardedFailure(key);
    return;
  }
  // The failure pending when the popup closes gets the key, even if a newer
  // request has replaced this one's by then.
  rewardVideoFailedEvent(key, [self = engine::Ref<AdWrapper>(this), key] {
    // The popup may outlive this component, so the continuation holds a reference that it checks
    // instead of a bare pointer.
    if (AdWrapper* wrapper = self.Get()) wrapper->RunRewardedFailure(key);
  });
}

void AdWrapper::RunRewardedFailure(const std::string& key) { RunOnce(rewardedFailure, key); }

void AdWrapper::OnRewardedCompleted() {
  StopWatchdog();
  RunOnce(rewardedSuccess);
  // The failure is dropped without running, so a completed ad reports success alone.
  rewardedFailure = nullptr;
  RaiseLoading(false);
  RaiseClose();
  isFullScreenOnScreen = false;
  rewardVideoShownTime = Now();
}

void AdWrapper::OnRewardedSkipped() {
  StopWatchdog();
  // With a popup, the failure is still pending when this handler returns, so only the success is
  // cleared here.
  EndRewardedByErrorRoute(VideoAdsSkipped);
  rewardedSuccess = nullptr;
  RaiseLoading(false);
  RaiseClose();
  isFullScreenOnScreen = false;
  // A skipped ad holds back the next interstitial just as a completed one does.
  rewardVideoShownTime = Now();
}

void AdWrapper::OnRewardedFailedToDisplay() {
  Reload(Kind::Rewarded);
  StopWatchdog();
  rewardedSuccess = nullptr;
  RunRewardedFailure(VideoAdsNotAvailable);  // directly, not through the popup
  RaiseLoading(false);
  isFullScreenOnScreen = false;
}

void AdWrapper::OnRewardedDismissed() { Reload(Kind::Rewarded); }

// This reports to attribution only. The caller's success callback, and so whatever it grants, runs
// in OnRewardedCompleted.
void AdWrapper::OnRewardedReward() {
  if (auto* adjust = ::Tervalo::AdjustHelper::Instance()) {
    adjust->TrackAdCompleted();
    adjust->TrackRWCompleted();
  }
}

// Unlike the other two watchdogs, this one ends in failure, so running out of time does not earn
// the reward.
void AdWrapper::OnRewardedWatchdog() {
  AnalyticsHelper::LogRewardedClosedByCountdown();
  rewardedSuccess = nullptr;
  RunRewardedFailure(VideoAdsSkipped);
  RaiseLoading(false);
  RaiseClose();
  isFullScreenOnScreen = false;
}

// ---- app-open ----------------------------------------------------------------------------------

bool AdWrapper::ShowAppOpenAd(Callback success, Callback failure, std::string_view placement) {
  // Refuses while the flag is up, before the callbacks are stored: neither new callback runs, and
  // the pending ones stay as they are.
  if (isFullScreenOnScreen) return false;
  appOpenSuccess = std::move(success);
  appOpenFailure = std::move(failure);
  const auto where = PlacementOf(placement);
  auto* ads = Ads();
  if (!ads || !ads->IsReady(Kind::AppOpen, where)) {
    RunOnce(appOpenFailure);
    return false;
  }
  RaiseLoading(true);
  StopWatchdog();
  StartWatchdog(Kind::AppOpen);
  ads->Show(Kind::AppOpen, where);
  return true;
}

void AdWrapper::OnAppOpenHidden() {
  // The network reports no completion for app-open ads: the watchdog settles
  // the request, and keeps running here.
  RaiseLoading(false);
  Reload(Kind::AppOpen);
  TrackAdCompleted();
}

// As with interstitials, a failed display counts as done: success runs and the failure is
// discarded.
void AdWrapper::OnAppOpenFailedToDisplay() {
  Reload(Kind::AppOpen);
  StopWatchdog();
  RunOnce(appOpenSuccess);
  appOpenFailure = nullptr;
  RaiseLoading(false);
}

// This is also the usual end of an app-open ad that did show: its hidden handler leaves the
// countdown running, so success and the close event come from here.
void AdWrapper::OnAppOpenWatchdog() {
  AnalyticsHelper::LogAppOpenClosedByCountdown();
  appOpenFailure = nullptr;
  RunOnce(appOpenSuccess);
  RaiseLoading(false);
  RaiseClose();
}

// ---- revenue ---------------------------------------------------------------------------------------

void AdWrapper::OnRevenuePaid(const platform::sdk::AdRevenue& revenue, std::string_view kind) {
  // The network's own placement argument is not used: the kind stands there.
  AnalyticsHelper::LogAdRevenue(revenue.revenue, revenue.countryCode, revenue.network, revenue.unitId, kind);
}

}  // namespace Tervalo::GameFramework
