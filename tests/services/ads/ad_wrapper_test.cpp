// The ad wrapper's own rules: spacing of interstitials, the error route of
// rewarded failures, retries after failed loads, revenue events, placements.
#include "services/ads/ad_wrapper.h"

#include <gtest/gtest.h>

#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/support/services_run.h"

namespace {

using platform::AdFill;
using platform::sdk::AdInfo;
using platform::sdk::AdPlacement;
using platform::sdk::FullscreenAd;
using services_test::Install;
using services_test::ServicesRun;
using Tervalo::AdjustHelper;
using Tervalo::GameFramework::AdWrapper;
using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::FirebaseManager;

// Fixture whose constructor builds a run with the three helpers and the wrapper and steps it past
// start-up, so a test body begins with a working wrapper and sets only the switches it is about.
class AdWrapperTest : public testing::Test {
 protected:
  AdWrapperTest() : run(install) {
    run.Services([&](engine::GameObject& root) {
      root.Add<FirebaseManager>();
      root.Add<AnalyticsHelper>();
      root.Add<AdjustHelper>();
      // The pointer is filled in while the objects are being built, so it can be used once
      // Services has returned.
      wrapper = &root.Add<AdWrapper>();
    });
    run.Frames(2);
  }

  // Declared before run because run is constructed from it; members are destroyed in reverse
  // order, so the install outlives the run.
  Install install;
  ServicesRun run;
  AdWrapper* wrapper = nullptr;
};

TEST_F(AdWrapperTest, SpacingPassesTwoEarlyInterstitialsAsDoneAndShowsTheThird) {
  // Spacing has to be switched on here: the next test leaves the switch alone and gets its
  // interstitials back to back.
  wrapper->allowInterstitialDelay = true;
  run.Seconds(10);
  int successes = 0, failures = 0;
  auto ask = [&] { return wrapper->ShowInterstitialAd([&] { ++successes; }, [&] { ++failures; }, ""); };

  // A refused request returns false but still runs the success callback, so the game carries on as
  // if the ad were over.
  EXPECT_FALSE(ask());
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(ask());
  EXPECT_EQ(successes, 2);
  EXPECT_TRUE(ask());  // the third in a row is shown, and the count starts again
  EXPECT_TRUE(run.ads.Card());
  run.ads.CloseCard();
  // The third success is counted after these frames, once the wrapper has heard the close.
  run.Frames(2);
  EXPECT_EQ(successes, 3);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(ask());  // right after one was shown: refused again
  EXPECT_EQ(successes, 4);
}

TEST_F(AdWrapperTest, WithoutSpacingEveryReadyInterstitialShows) {
  for (int i = 0; i < 3; ++i) {
    // Null callbacks are accepted here, and the request must still show its card and finish, or
    // the next pass would not return true.
    EXPECT_TRUE(wrapper->ShowInterstitialAd(nullptr, nullptr, "INT_HighCPM"));
    run.Frame();
    run.ads.CloseCard();
    run.Frames(2);
  }
}

TEST_F(AdWrapperTest, RoutedRewardedFailureWaitsForThePopupAndGoesToTheLatestRequest) {
  std::vector<std::pair<std::string, AdWrapper::ContinueAction>> popups;
  // While this handler is set, a rewarded failure does not go straight to the caller. The wrapper
  // passes the error key and a continuation, and the caller's callback waits until that
  // continuation runs.
  wrapper->rewardVideoFailedEvent = [&](const std::string& key, AdWrapper::ContinueAction next) {
    popups.emplace_back(key, std::move(next));
  };
  std::vector<std::string> failures;
  run.reachability.Set(false);
  wrapper->ShowRewardVideo(nullptr, [&](const std::string& key) { failures.push_back("first:" + key); }, "");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].first, "UI_NO_INTERNET");
  EXPECT_TRUE(failures.empty());

  run.reachability.Set(true);
  // Back online but with no ad to give, so the second request fails too and replaces the pending
  // callback of the first.
  run.ads.SetFill(AdFill::None);
  wrapper->ShowRewardVideo(nullptr, [&](const std::string& key) { failures.push_back("second:" + key); }, "");
  popups[0].second();  // the first popup closes: the pending failure is the second's
  popups[0].second();  // and runs once
  // The key comes from the popup that closed and the callback from the latest request, hence
  // "second" joined to the first popup's key.
  EXPECT_EQ(failures, std::vector<std::string>{"second:UI_NO_INTERNET"});
  ASSERT_EQ(popups.size(), 2u);
  // The second popup's continuation finds its callback already used, so the count stays at one.
  popups[1].second();
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(AdWrapperTest, AppOpenWaitsWhileARewardedAdShows) {
  wrapper->ShowRewardVideo(nullptr, nullptr, "RW_HighCPM");
  bool ran = false;
  // Both callbacks set the same flag, so a late call of either would be caught after the rewarded
  // ad has closed.
  EXPECT_FALSE(wrapper->ShowAppOpenAd([&] { ran = true; }, [&] { ran = true; }, ""));
  run.Seconds(4);
  run.ads.CloseCard();
  run.Seconds(4);
  EXPECT_FALSE(ran);
}

TEST_F(AdWrapperTest, FailedLoadsRetryEachKindByItsOwnDoublingDelay) {
  run.ads.SetFill(AdFill::None);
  std::map<FullscreenAd, std::vector<double>> loads;
  auto heard = [&](FullscreenAd kind) {
    // The kind is captured by value because the parameter is gone by the time a load reports; the
    // map is captured by reference so that the test sees the times.
    return [&, kind](bool, const AdInfo&) { loads[kind].push_back(run.world->time.time); };
  };
  auto a = run.ads.interstitial.loaded.Subscribe(heard(FullscreenAd::Interstitial));
  auto b = run.ads.appOpen.loaded.Subscribe(heard(FullscreenAd::AppOpen));
  run.ads.LoadInterstitial();
  run.Seconds(20, 0.1f);
  run.ads.LoadAppOpen();  // starts later: its delays are its own
  // Seven gaps add up to 2+4+8+16+32+64+64 = 190 seconds, so 240 is enough even for the kind that
  // started later.
  run.Seconds(240, 0.1f);

  // Seconds between one load and the next, the first `count` of them.
  auto gaps = [&](FullscreenAd kind, size_t count) {
    std::vector<int> out;
    const auto& times = loads[kind];
    // Starts at 1 because a gap needs two loads; fewer than two give an empty list. Adding 0.5
    // before the cast rounds to the nearest second, so a retry that lands one 0.1 s frame late, at
    // 2.1, still counts as 2.
    for (size_t i = 1; i < times.size() && out.size() < count; ++i)
      out.push_back(static_cast<int>(times[i] - times[i - 1] + 0.5));
    return out;
  };
  // The delay doubles from 2 seconds and then stays at 64.
  const std::vector<int> doubling{2, 4, 8, 16, 32, 64, 64};
  EXPECT_EQ(gaps(FullscreenAd::Interstitial, 7), doubling);
  EXPECT_EQ(gaps(FullscreenAd::AppOpen, 7), doubling);

  // One load that succeeds brings the next failure back to 2 seconds.
  run.ads.SetFill(AdFill::Fill);
  // Longer than the 64-second ceiling, so whichever retry was pending has come due and succeeded.
  run.Seconds(70, 0.1f);
  EXPECT_EQ(wrapper->RetryAttempt(FullscreenAd::Interstitial), 0);
  run.ads.SetFill(AdFill::None);
  // Without clearing, the first gap would be the old one from the start of the test.
  loads[FullscreenAd::Interstitial].clear();
  run.ads.LoadInterstitial();
  // Covers the retry after 2 seconds but not the one 4 seconds after that.
  run.Seconds(3, 0.1f);
  EXPECT_EQ(gaps(FullscreenAd::Interstitial, 1), std::vector<int>{2});
}

TEST_F(AdWrapperTest, RetryWaitsForTheConnectionTest) {
  run.ads.SetFill(AdFill::None);
  bool connected = false;
  // The flag is read through a reference at each test of the connection, so changing it later
  // takes effect without a new handler.
  run.ads.connectivityTest = [&] { return connected; };
  int loads = 0;
  auto sub = run.ads.interstitial.loaded.Subscribe([&](bool, const AdInfo&) { ++loads; });
  run.ads.LoadInterstitial();
  run.Seconds(30, 0.1f);
  EXPECT_EQ(loads, 1);  // no connection: the retry keeps waiting
  connected = true;
  // One retry fits in here; the next delay would run past the 3 seconds, so the count is exactly
  // 2.
  run.Seconds(3, 0.1f);
  EXPECT_EQ(loads, 2);
}

TEST_F(AdWrapperTest, RevenueSendsBothEventsWithOneTimestampAndIgnoresANegativeOne) {
  // Raised directly on the network's event. A negative value is dropped, while the banner's value
  // of 0.0 below is still reported.
  run.ads.interstitial.revenuePaid.Raise({-0.01, "US", "HouseAds", "unit", "x"});
  EXPECT_TRUE(install.Named("ad_impression").empty());

  wrapper->ShowBanner();
  run.Frames(3);
  EXPECT_TRUE(run.ads.BannerUp());
  const auto impressions = install.Named("ad_impression");
  const auto revenues = install.Named("android_ad_revenue");
  ASSERT_EQ(impressions.size(), 1u);
  ASSERT_EQ(revenues.size(), 1u);
  const auto& params = impressions[0]["params"];
  std::vector<std::string> order;
  for (auto& [key, value] : params.items()) order.push_back(key);
  EXPECT_EQ(order,
            (std::vector<std::string>{"value", "currency", "country", "network", "unitid", "placement", "created_at"}));
  // The type is checked apart from the value because JSON comparison treats an integer 0 and 0.0
  // as equal.
  EXPECT_TRUE(params["value"].is_number_float());
  EXPECT_EQ(params["value"], 0.0);
  EXPECT_EQ(params["currency"], "USD");
  EXPECT_EQ(params["placement"], "Banner");
  // Comparing the whole set includes created_at, so two separately taken timestamps would fail
  // here.
  EXPECT_EQ(revenues[0]["params"], params);
}

TEST_F(AdWrapperTest, AnEmptyPlacementMeansTheDefaultOne) {
  // The answers are ignored; what counts is the placement that the network was asked about.
  wrapper->IsRewardedVideoReady("");
  wrapper->IsInterstitialAdReady("INT_HighCPM");
  const auto& asked = run.ads.PlacementsAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], AdPlacement::Default());
  EXPECT_EQ(asked[1], AdPlacement::Named("INT_HighCPM"));
}

TEST_F(AdWrapperTest, TheBannerWaitsForTheGameToAskUnlessSetToShowAtOnce) {
  EXPECT_FALSE(run.ads.BannerUp());
  EXPECT_FALSE(wrapper->IsBannerShow());

  // A second run is needed because the fixture's wrapper has already been through its first frames
  // with the switch off.
  Install other;
  ServicesRun eager(other);
  eager.Services([](engine::GameObject& root) {
    root.Add<FirebaseManager>();
    root.Add<AnalyticsHelper>();
    root.Add<AdWrapper>().ENABLE_BANNER_ADS = true;
  });
  eager.Frames(3);
  EXPECT_TRUE(eager.ads.BannerUp());
}

}  // namespace
