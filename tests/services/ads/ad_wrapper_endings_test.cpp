// Every way each kind of ad can end, on the desktop's house network: which
// callback the game gets back (exactly one), and that a shown ad resumes the
// game while the loading overlay is still up, so no resume ad follows it.
#include <gtest/gtest.h>

#include "services/ads/ad_wrapper.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/support/services_run.h"

namespace {

using platform::AdFill;
using platform::sdk::FullscreenAd;
using services_test::Install;
using services_test::ServicesRun;
using Tervalo::AdjustHelper;
using Tervalo::GameFramework::AdWrapper;
using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::FirebaseManager;

/// Hears the app's pauses as the game's components do.
struct PauseProbe : engine::Component {
  std::function<void(bool)> heard;
  void OnApplicationPause(bool paused) override { heard(paused); }
};

struct Ending {
  const char* name;
  FullscreenAd kind;
  AdFill fill;
  double closeAfter;      // seconds the card stays up before "ad:close"; < 0: not closed
  bool online;            // what the reachability test answers
  const char* expected;   // "success" or "failure:<key>"
  bool shows;             // a card comes up and pauses the game
  const char* countdown;  // the watchdog's event, if it ends the request
};

// The case's name stands for it in test listings.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class AdEndings : public testing::TestWithParam<Ending> {};

TEST_P(AdEndings, GiveOneCallbackAndResumeBeforeIt) {
  const Ending& ending = GetParam();
  Install install;
  ServicesRun run(install);
  AdWrapper* wrapper = nullptr;
  PauseProbe* probe = nullptr;
  run.Services([&](engine::GameObject& root) {
    root.Add<FirebaseManager>();
    root.Add<AnalyticsHelper>();
    root.Add<AdjustHelper>();
    wrapper = &root.Add<AdWrapper>();
    probe = &root.Add<PauseProbe>();
  });
  run.Frames(2);  // the network starts and the wrapper hears it

  std::vector<std::string> story;
  bool overlay = false;
  wrapper->activeLoadingEvent = [&](bool on) { overlay = on; };
  probe->heard = [&](bool paused) {
    story.push_back(paused ? "pause" : overlay ? "resume behind the overlay" : "resume");
  };
  auto success = [&] { story.push_back("success"); };
  auto failure = [&] { story.push_back("failure"); };
  auto failureWithKey = [&](const std::string& key) { story.push_back("failure:" + key); };

  run.ads.SetFill(ending.fill);
  run.reachability.Set(ending.online);
  switch (ending.kind) {
    case FullscreenAd::Interstitial:
      wrapper->ShowInterstitialAd(success, failure, "INT_HighCPM");
      break;
    case FullscreenAd::Rewarded:
      wrapper->ShowRewardVideo(success, failureWithKey, "RW_HighCPM");
      break;
    case FullscreenAd::AppOpen:
      wrapper->ShowAppOpenAd(success, failure, "");
      break;
  }
  if (ending.closeAfter >= 0) {
    run.Seconds(ending.closeAfter);
    ASSERT_TRUE(run.ads.Card());
    const glm::vec4 close = run.ads.CloseRect();
    EXPECT_TRUE(run.ads.Press({close.x + close.z / 2, close.y + close.w / 2}));
  }
  run.Seconds(5);
  if (ending.fill != AdFill::None && ending.online) {
    // Late reports on an ad that went to the network find nothing pending.
    run.ads.interstitialCompleted.Raise("HouseAds", "");
    run.ads.rewardedCompleted.Raise("HouseAds", "");
    run.ads.rewardedSkipped.Raise("HouseAds", "");
    run.Seconds(5);
  }

  std::vector<std::string> expected;
  if (ending.shows) expected = {"pause", "resume behind the overlay"};
  expected.push_back(ending.expected);
  EXPECT_EQ(story, expected);
  EXPECT_FALSE(overlay);
  EXPECT_FALSE(run.ads.Card());
  if (*ending.countdown) {
    EXPECT_EQ(install.Named(ending.countdown).size(), 1u);
  } else {
    for (const char* event :
         {"is_ad_closed_by_countdown", "rw_ad_closed_by_countdown", "is_app_open_ad_closed_by_countdown"})
      EXPECT_TRUE(install.Named(event).empty()) << event;
  }
}

constexpr auto I = FullscreenAd::Interstitial;
constexpr auto R = FullscreenAd::Rewarded;
constexpr auto A = FullscreenAd::AppOpen;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, AdEndings,
    testing::Values(
        Ending{"InterstitialClosed", I, AdFill::Fill, 0.5, true, "success", true, ""},
        Ending{"InterstitialNotReady", I, AdFill::None, -1, true, "failure", false, ""},
        Ending{"InterstitialNeverShows", I, AdFill::Hang, -1, true, "success", false, "is_ad_closed_by_countdown"},
        Ending{"InterstitialFailsToDisplay", I, AdFill::Fail, -1, true, "success", false, ""},
        Ending{"RewardedWatched", R, AdFill::Fill, 3.1, true, "success", true, ""},
        Ending{"RewardedClosedEarly", R, AdFill::Fill, 1.0, true, "failure:UI_REWARD_AD_SKIP", true, ""},
        Ending{"RewardedNotReady", R, AdFill::None, -1, true, "failure:UI_REWARD_NOT_AVAILABLE", false, ""},
        Ending{"RewardedNeverShows", R, AdFill::Hang, -1, true, "failure:UI_REWARD_AD_SKIP", false,
               "rw_ad_closed_by_countdown"},
        Ending{"RewardedFailsToDisplay", R, AdFill::Fail, -1, true, "failure:UI_REWARD_NOT_AVAILABLE", false, ""},
        Ending{"RewardedOffline", R, AdFill::Fill, -1, false, "failure:UI_NO_INTERNET", false, ""},
        // App-open ads report no completion: the watchdog settles them after the card.
        Ending{"AppOpenClosed", A, AdFill::Fill, 0.5, true, "success", true, "is_app_open_ad_closed_by_countdown"},
        Ending{"AppOpenNotReady", A, AdFill::None, -1, true, "failure", false, ""},
        Ending{"AppOpenNeverShows", A, AdFill::Hang, -1, true, "success", false, "is_app_open_ad_closed_by_countdown"},
        Ending{"AppOpenFailsToDisplay", A, AdFill::Fail, -1, true, "success", false, ""}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
