// The ad gates and the rewarded-ad entry.
#include <cmath>
#include <memory>
#include <utility>

#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "framework/ui/ui_name_constants.h"

namespace {
// AudioAdDelayTimer reports this value while no audio unit is connected. SetAudioAdDelayTimer
// stores nothing in that case, so the reported value stays the same for the whole run.
constexpr float kAudioAdDelayWithoutUnit = 30;  // seconds
const std::string kLoadingView(Tervalo::GameFramework::UI::UINameConstants::UI_View_Loading);
}  // namespace

void GameMaster::RegisterAdsEvents() {
  if (!ports.ads) return;
  // The ad wrapper outlives the hub, so its callbacks hold a checked reference and test it on
  // every call; a captured `this` could dangle.
  engine::Ref<GameMaster> self(this);
  ports.ads->SetLoadingCallback([self](bool active) {
    if (auto* hub = self.Get()) hub->ActiveLoading(active);
  });
  ports.ads->SetRewardedFailedCallback([self](const std::string& error, std::function<void()> failAction) {
    if (auto* hub = self.Get()) {
      hub->RewardedFailedEvents(error, std::move(failAction));
    } else if (failAction) {
      failAction();  // no hub to ask the player: the caller still hears of the failure
    }
  });
}

// ---- banner ---------------------------------------------------------------------

bool GameMaster::CanShowBanner() const { return adData && CurrentLevel() >= adData->BannerLevel; }

// Until LoadingAdData has filled adData, CanShowBanner is false, so a call made before that shows
// nothing.
void GameMaster::ShowBanner() {
  if (isCheatActive || !CanShowBanner() || !ports.ads) return;
  ports.ads->ShowBanner();
}

void GameMaster::HideBanner() {
  if (ports.ads) ports.ads->HideBanner();
}

// ---- interstitials ----------------------------------------------------------------

bool GameMaster::CanShowInterstitial() const { return adData && CurrentLevel() >= adData->AllInterstitialLevel; }

bool GameMaster::CanShowHighInterstitial() const {
  return adData && CurrentLevel() >= adData->InterstitialHighRevLevel;
}

// The wait runs from lastCheckTime, which is set when the hero statistics are ready and again at
// each interstitial that ShowInterstitial gets accepted. With a start delay of 60 and a later
// delay of 30, a clock started at second 10 opens the gate at 70; an ad shown at 80 closes it
// until 110.
bool GameMaster::IsReachFrequencyInter() const {
  if (!adData) return false;
  const double waited = RealTime() - lastCheckTime;
  return waited >= (isFirstInter ? adData->StartDelayInterTimer : adData->DelayInterTimer);
}

// With a closed gate the callback runs at once, inside this call, so a caller that continues its
// flow from there is not held up.
void GameMaster::ShowInterstitial(std::function<void()> callback) {
  if (isCheatActive || !CanShowInterstitial() || !IsReachFrequencyInter() || !ports.ads) {
    if (callback) callback();
    return;
  }
  const std::string high = AdUnitName(AdUnit::INT_HighCPM);
  const std::string placement = ports.ads->IsInterstitialAdReady(high) ? high : std::string();
  // One callback for both endings, and it must run once: both share one slot.
  auto once = std::make_shared<std::function<void()>>(std::move(callback));
  auto done = [once] {
    // The slot is emptied before the call, so a second ending finds nothing to run, even one that
    // arrives while the callback is still running. A null callback passes through here harmlessly.
    if (auto call = std::exchange(*once, nullptr)) call();
  };
  // Only an accepted show restarts the clock and ends the first-ad delay. After a refusal both
  // stay as they were, so the next call may try again without a new wait.
  if (ports.ads->ShowInterstitialAd(done, done, placement)) {
    if (ports.analytics) ports.analytics->LogWatchInterstitial(CurrentLevel() + 1);
    lastCheckTime = RealTime();
    isFirstInter = false;
  }
}

// At most one ad is shown, the high unit first. The frequency gate is not asked and its clock is
// not moved, so a resume ad leaves the wait for the next level interstitial unchanged.
void GameMaster::CheckShowAOA() {
  if (isLoading || !CanShowInterstitial() || !ports.ads) return;
  AdFacade& ads = *ports.ads;
  const std::string high = AdUnitName(AdUnit::INT_HighCPM);
  if (ads.IsInterstitialAdReady(high)) {
    ads.ShowInterstitialAd(nullptr, nullptr, high);
  } else if (ads.IsAppOpenAdReady("")) {
    ads.ShowAppOpenAd(nullptr, nullptr, "");
  } else if (ads.IsInterstitialAdReady("")) {
    ads.ShowInterstitialAd(nullptr, nullptr, "");
  }
}

// ---- rewarded ----------------------------------------------------------------------

// Whatever the wrapper does, the caller hears one outcome: the first ending
// settles it and every later ending does nothing.
struct GameMaster::RewardedOutcome {
  std::function<void()> reward;
  std::function<void(const std::string&)> failed;
  bool settled = false;

  void Reward() {
    // The flag is set before the callback runs. A callback that asks for another rewarded ad
    // therefore finds this outcome settled, and the Fail call for the earlier request does
    // nothing.
    if (std::exchange(settled, true)) return;
    if (auto call = std::move(reward)) call();
  }
  void Fail(const std::string& error) {
    if (std::exchange(settled, true)) return;
    if (auto call = std::move(failed)) call(error);
  }
};

void GameMaster::ShowRewardedVideo(std::function<void()> rewardCallback,
                                   std::function<void(const std::string&)> failedCallback) {
  // A new request replaces the wrapper's pending callbacks, so an earlier request
  // still waiting would never hear back: it ends as not available.
  if (pendingRewarded) pendingRewarded->Fail("UI_REWARD_NOT_AVAILABLE");
  auto outcome = std::make_shared<RewardedOutcome>();
  outcome->reward = std::move(rewardCallback);
  outcome->failed = std::move(failedCallback);
  pendingRewarded = outcome;
  // Both lambdas share ownership of the outcome, so a late answer from the wrapper stays valid
  // after a newer request has replaced pendingRewarded.
  auto reward = [outcome] { outcome->Reward(); };
  auto failed = [outcome](const std::string& error) { outcome->Fail(error); };

  if (isCheatActive) return reward();
  if (!ports.ads) {
    // Without an ad wrapper there is no ad to show: the player is told, as when none is ready.
    return RewardedFailedEvents("UI_REWARD_NOT_AVAILABLE", [failed] { failed("UI_REWARD_NOT_AVAILABLE"); });
  }
  AdFacade& ads = *ports.ads;
  const std::string rewarded = AdUnitName(AdUnit::RW_HighCPM);
  const std::string interstitial = AdUnitName(AdUnit::INT_HighCPM);
  if (ads.IsRewardedVideoReady(rewarded)) {
    ads.ShowRewardVideo(reward, failed, rewarded);
  } else if (ads.IsInterstitialAdReady(interstitial)) {
    // Both endings of the interstitial pay the reward, since it stands in for the rewarded ad
    // here.
    ads.ShowInterstitialAd(reward, reward, interstitial);
  } else {
    // The default unit is asked without a readiness check, which leaves it to the wrapper to
    // report a failure through `failed`.
    ads.ShowRewardVideo(reward, failed, "");
  }
}

void GameMaster::RewardedFailedEvents(const std::string& error, std::function<void()> failAction) {
  if (!ports.views) {
    if (failAction) failAction();  // nobody to show the popup: close it at once
    return;
  }
  ports.views->ShowInfoPopup("Ad Error!", GetErrorText(error), std::move(failAction), "");
}

// Any code without its own branch gets the last text, including "UI_REWARD_NOT_AVAILABLE".
std::string GameMaster::GetErrorText(const std::string& error) {
  if (error == "UI_REWARD_AD_SKIP") return "Rewarded Ad is skipped!";
  if (error == "UI_NO_INTERNET") return "Please check your internet connection and try again!";
  return "Rewarded Ad is not available. Please try again later!";
}

void GameMaster::ActiveLoading(bool isActive) {
  // The flag is set before the views are checked, because CheckShowAOA and CanShowAOA depend on it
  // even when there is no loading view to show.
  isLoading = isActive;
  if (!ports.views) return;
  if (isActive) {
    ports.views->ShowView(kLoadingView, true);
  } else {
    ports.views->HideView(kLoadingView, true, false);
  }
}

// ---- audio ads -----------------------------------------------------------------------

void GameMaster::ShowAudioAd() {
  if (_enableAudioAd && ports.audioAd && adData && CurrentLevel() >= adData->AllInterstitialLevel)
    ports.audioAd->ShowAd();
}

void GameMaster::SetAudioAdPos(const AudioAdUnit::Rect& anchor) {
  if (ports.audioAd) ports.audioAd->SetAnchorPosition(anchor);
}

float GameMaster::AudioAdDelayTimer() const {
  return ports.audioAd ? ports.audioAd->DelayTimer() : kAudioAdDelayWithoutUnit;
}

void GameMaster::SetAudioAdDelayTimer(float seconds) {
  // A NaN or infinite delay is dropped and the unit keeps the one it has.
  if (ports.audioAd && std::isfinite(seconds)) ports.audioAd->SetDelayTimer(seconds);
}
