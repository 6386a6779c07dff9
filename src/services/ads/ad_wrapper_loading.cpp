// The ad wrapper's start-up against the network, its subscriptions to the
// mediation client, readiness, and reloading with retries.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "services/ads/ad_wrapper.h"

namespace Tervalo::GameFramework {

using platform::sdk::AdInfo;
using platform::sdk::AdPlacement;
using platform::sdk::AdRevenue;

// Looked up afresh on each call; the result can be null, so callers test it before use.
platform::sdk::AdServices* AdWrapper::Ads() const { return GetWorld().Service<platform::sdk::AdServices>(); }

double AdWrapper::Now() const { return GetWorld().time.unscaledTime; }

AdPlacement AdWrapper::PlacementOf(std::string_view name) {
  return name.empty() ? AdPlacement::Default() : AdPlacement::Named(std::string(name));
}

void AdWrapper::Awake() { startUpTime = Now(); }

// Subscriptions to the service follow the enabled state: they are made here and dropped in
// OnDisable. Start-up is different and runs once, however often the component is enabled.
void AdWrapper::OnEnable() {
  if (auto* ads = Ads()) {
    layerSubscriptions.push_back(ads->interstitialCompleted.Subscribe(
        [this](const std::string&, const std::string&) { OnInterstitialCompleted(); }));
    layerSubscriptions.push_back(
        ads->rewardedCompleted.Subscribe([this](const std::string&, const std::string&) { OnRewardedCompleted(); }));
    layerSubscriptions.push_back(
        ads->rewardedSkipped.Subscribe([this](const std::string&, const std::string&) { OnRewardedSkipped(); }));
  }
  // A second StartUp would subscribe to the client again, and each failed load would then be
  // counted twice and start two retries.
  if (!startUpBegun) {
    startUpBegun = true;
    Run(StartUp());
  }
}

void AdWrapper::OnDisable() { layerSubscriptions.clear(); }

engine::Task<> AdWrapper::StartUp() {
  // No time-out: a network that never starts leaves this waiting for the run.
  co_await engine::WaitUntil([this] {
    auto* ads = Ads();
    return ads && ads->IsAdvertisingInitialized();
  });
  // The wait above ends only when the service exists, so its pointer is used here without a test.
  // The client can still be null; then nothing is subscribed, but the banner setting below is
  // still honoured.
  if (platform::sdk::AdMediationClient* client = Ads()->Client()) SubscribeClient(*client);
  if (ENABLE_BANNER_ADS) ShowBanner();
}

// Connects the client's events to the handlers of each ad kind. These subscriptions are kept apart
// from the layer's, so OnDisable leaves them in place and load results keep driving retries while
// the component is disabled. The revenue handlers capture nothing because OnRevenuePaid is static.
void AdWrapper::SubscribeClient(platform::sdk::AdMediationClient& client) {
  auto& subs = clientSubscriptions;
  subs.push_back(client.sdkInitialized.Subscribe(
      [this](const platform::sdk::AdSdkConfiguration& config) { onInitializedCallbackEvent.Raise(config); }));

  subs.push_back(client.banner.revenuePaid.Subscribe([](const AdRevenue& r) { OnRevenuePaid(r, "Banner"); }));

  subs.push_back(client.interstitial.loaded.Subscribe(
      [this](bool success, const AdInfo&) { OnLoaded(Kind::Interstitial, success); }));
  subs.push_back(
      client.interstitial.failedToDisplay.Subscribe([this](const AdInfo&) { OnInterstitialFailedToDisplay(); }));
  subs.push_back(client.interstitial.hidden.Subscribe([this](const AdInfo&) { OnInterstitialHidden(); }));
  subs.push_back(
      client.interstitial.revenuePaid.Subscribe([](const AdRevenue& r) { OnRevenuePaid(r, "Interstitial"); }));

  subs.push_back(
      client.rewarded.loaded.Subscribe([this](bool success, const AdInfo&) { OnLoaded(Kind::Rewarded, success); }));
  subs.push_back(client.rewarded.failedToDisplay.Subscribe([this](const AdInfo&) { OnRewardedFailedToDisplay(); }));
  subs.push_back(client.rewarded.hidden.Subscribe([this](const AdInfo&) { OnRewardedDismissed(); }));
  subs.push_back(client.rewarded.rewardReceived.Subscribe([this](const AdInfo&) { OnRewardedReward(); }));
  subs.push_back(client.rewarded.revenuePaid.Subscribe([](const AdRevenue& r) { OnRevenuePaid(r, "Rewarded"); }));

  subs.push_back(
      client.appOpen.loaded.Subscribe([this](bool success, const AdInfo&) { OnLoaded(Kind::AppOpen, success); }));
  subs.push_back(client.appOpen.failedToDisplay.Subscribe([this](const AdInfo&) { OnAppOpenFailedToDisplay(); }));
  subs.push_back(client.appOpen.hidden.Subscribe([this](const AdInfo&) { OnAppOpenHidden(); }));
  subs.push_back(client.appOpen.revenuePaid.Subscribe([](const AdRevenue& r) { OnRevenuePaid(r, "AOA"); }));
}

// Without an ad service the answer is false, as for the other two kinds.
bool AdWrapper::IsInterstitialAdReady(std::string_view placement) const {
  auto* ads = Ads();
  return ads && ads->IsReady(Kind::Interstitial, PlacementOf(placement));
}

bool AdWrapper::IsRewardedVideoReady(std::string_view placement) const {
  auto* ads = Ads();
  return ads && ads->IsReady(Kind::Rewarded, PlacementOf(placement));
}

bool AdWrapper::IsAppOpenAdReady(std::string_view placement) const {
  auto* ads = Ads();
  return ads && ads->IsReady(Kind::AppOpen, PlacementOf(placement));
}

// Returns a reference, so OnLoaded can reset or raise the counter in place. AppOpen leaves the
// switch and takes the final return, which also gives the function a result on every path.
int& AdWrapper::RetryCount(Kind kind) {
  switch (kind) {
    case Kind::Interstitial:
      return interstitialRetryAttempt;
    case Kind::Rewarded:
      return rewardedRetryAttempt;
    case Kind::AppOpen:
      break;
  }
  return appOpenRetryAttempt;
}

// The cast lets a const method share the lookup above; the counter is only read and returned by
// value.
int AdWrapper::RetryAttempt(Kind kind) const { return const_cast<AdWrapper*>(this)->RetryCount(kind); }

// Doubles with each failure up to the cap: 1 gives 2 s, 3 gives 8 s, and both 6 and 9 give 64 s.
double AdWrapper::CalculateRetryTime(int retryCount) { return std::pow(2.0, std::min(kMaxRetryExponent, retryCount)); }

void AdWrapper::OnLoaded(Kind kind, bool success) {
  int& count = RetryCount(kind);
  if (success) {
    count = 0;
    return;
  }
  // Counted before the delay is computed, so the first failure waits 2 s, not 1 s. A later success
  // sets the count back to 0, and the next failure starts at 2 s again.
  ++count;
  Run(RetryLoadingAds(CalculateRetryTime(count), [this, kind] { Reload(kind); }));
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first wait.
engine::Task<> AdWrapper::RetryLoadingAds(double delaySeconds, std::function<void()> load) {
  for (;;) {
    co_await engine::Delay(delaySeconds);
    auto* ads = Ads();
    // Offline, the same full delay is waited again, without touching the retry count: with a delay
    // of 4 s and two failed tests, `load` runs after 12 s. A missing service or an unset test ends
    // the loop as if the device were reachable.
    if (ads && ads->connectivityTest && !ads->connectivityTest()) continue;
    break;
  }
  load();
}

// Starts one load and returns; the outcome arrives through the client's `loaded` event in
// OnLoaded, which schedules the next retry on failure. The service and client are looked up here,
// not captured when the retry was scheduled, since a wait may lie between. With no client nothing
// is loaded, so no event follows from this call.
void AdWrapper::Reload(Kind kind) {
  auto* ads = Ads();
  platform::sdk::AdMediationClient* client = ads ? ads->Client() : nullptr;
  if (!client) return;
  switch (kind) {
    case Kind::Interstitial:
      client->LoadInterstitial();
      break;
    case Kind::Rewarded:
      client->LoadRewarded();
      break;
    case Kind::AppOpen:
      client->LoadAppOpen();
      break;
  }
}

}  // namespace Tervalo::GameFramework
