// Every reward paid for watching an ad goes through one entry, and the caller
// hears exactly one outcome, whatever the ads do.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"

namespace {

// Sends ad requests to the hub over scripted ads and popups and counts what each caller hears
// back. Start builds a new hub on the fixture's fakes, Ask sends a rewarded request whose
// callbacks write into an Outcome, and the test then ends the ad or closes the popup by hand. The
// last two tests cover the gates on level interstitials and the settings behind them. The
// callbacks hold a reference to the Outcome, so it must live until the request has ended.
struct Outcome {
  int rewards = 0;
  std::vector<std::string> failures;
  // 0 means that the caller is still waiting, 1 that it was answered once; more would be a
  // repeated answer.
  int Count() const { return rewards + static_cast<int>(failures.size()); }
};

class RewardedAd : public testing::Test {
 public:
  HubRun& Start() {
    GameMaster::Ports ports;
    ports.ads = &ads;
    ports.views = &views;
    ports.analytics = &analytics;
    run.reset();  // one world at a time
    run = std::make_unique<HubRun>(files, prefs, ports);
    run->hub->RegisterAdsEvents();
    // No remote port is connected here, so the gates take their defaults: level index 20 and 120
    // seconds.
    run->hub->LoadingAdData();
    return *run;
  }
  void Ask(Outcome& out) {
    run->hub->ShowRewardedVideo([&out] { out.rewards++; }, [&out](const std::string& e) { out.failures.push_back(e); });
  }

  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
  fakes::Ads ads;
  fakes::Views views;
  fakes::Analytics analytics;
  // Declared last so that it is destroyed first, while the fakes that its ports point to still
  // exist.
  std::unique_ptr<HubRun> run;
};

}  // namespace

TEST_F(RewardedAd, ExactlyOneActionRunsInEveryCase) {
  struct Case {
    const char* story;
    std::function<void(fakes::Ads&)> ready;   // what the network has
    std::function<void(RewardedAd&)> ending;  // how the ad ends
    int rewards;
    const char* failure;  // the key the failure action hears, or null
  };
  const std::vector<Case> cases = {
      {"rewarded watched", [](auto& a) { a.rewardedReady["RW_HighCPM"] = true; }, [](auto& t) { t.ads.Complete(); }, 1,
       nullptr},
      {"rewarded skipped, popup closed", [](auto& a) { a.rewardedReady["RW_HighCPM"] = true; },
       [](auto& t) { t.ads.Skip(), t.views.PressOk(); }, 0, "UI_REWARD_AD_SKIP"},
      {"rewarded fails to display", [](auto& a) { a.rewardedReady["RW_HighCPM"] = true; },
       [](auto& t) { t.ads.FailToDisplay("UI_REWARD_NOT_AVAILABLE"); }, 0, "UI_REWARD_NOT_AVAILABLE"},
      {"only an interstitial, watched", [](auto& a) { a.interstitialReady["INT_HighCPM"] = true; },
       [](auto& t) { t.ads.Complete(); }, 1, nullptr},
      {"only an interstitial, failing", [](auto& a) { a.interstitialReady["INT_HighCPM"] = true; },
       [](auto& t) { t.ads.InterstitialFails(); }, 1, nullptr},
      {"only an interstitial, refused by spacing",
       [](auto& a) { a.interstitialReady["INT_HighCPM"] = true, a.interstitialSpacingRefuses = true; }, [](auto&) {}, 1,
       nullptr},
      {"a rewarded ad at the default placement", [](auto& a) { a.rewardedReady[""] = true; },
       [](auto& t) { t.ads.Complete(); }, 1, nullptr},
      {"nothing ready, popup closed", [](auto&) {}, [](auto& t) { t.views.PressOk(); }, 0, "UI_REWARD_NOT_AVAILABLE"},
      {"an ending told twice", [](auto& a) { a.rewardedReady["RW_HighCPM"] = true; },
       [](auto& t) {
         // Copies of both callbacks are taken first, so they can still be called after the first
         // call has ended the request. Success twice and then a failure must add up to one reward
         // and no failure.
         auto success = t.ads.pendingSuccess;
         auto failure = t.ads.pendingFailure;
         success(), success(), failure("UI_REWARD_AD_SKIP");
       },
       1, nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.story);
    // Assigning in place clears the scripted state but keeps the object's address, which is what
    // the ports hold.
    ads = fakes::Ads{};
    views = fakes::Views{};
    c.ready(ads);
    Start();
    Outcome out;
    Ask(out);
    c.ending(*this);
    EXPECT_EQ(out.Count(), 1);
    // An interstitial shown in place of a rewarded ad pays even when it fails or is refused by
    // spacing. The cases that pay nothing are a rewarded ad skipped or not displayed, and no ad at
    // all.
    EXPECT_EQ(out.rewards, c.rewards);
    // Cases with a null key need no check here: one reward and a count of 1 already leave room for
    // no failure.
    if (c.failure) EXPECT_EQ(out.failures, std::vector<std::string>{c.failure});
    EXPECT_TRUE(views.popups.empty()) << "a popup was left up";
  }
}

TEST_F(RewardedAd, ThePopupTellsWhyTheAdFailed) {
  Start();
  Outcome out;
  Ask(out);
  ASSERT_EQ(views.popups.size(), 1u);
  EXPECT_EQ(views.popups[0].title, "Ad Error!");
  EXPECT_EQ(views.popups[0].message, "Rewarded Ad is not available. Please try again later!");
  EXPECT_EQ(out.Count(), 0) << "the failure waits for the player to close the popup";
  views.PressOk();
  EXPECT_EQ(out.failures, std::vector<std::string>{"UI_REWARD_NOT_AVAILABLE"});
  EXPECT_EQ(GameMaster::GetErrorText("UI_REWARD_AD_SKIP"), "Rewarded Ad is skipped!");
  EXPECT_EQ(GameMaster::GetErrorText("UI_NO_INTERNET"), "Please check your internet connection and try again!");
}

TEST_F(RewardedAd, CheatModePaysAtOnceWithoutAnAd) {
  // An ad is ready, so the empty shown list at the end proves that cheat mode passed it over and
  // not that there was none.
  ads.rewardedReady["RW_HighCPM"] = true;
  Start();
  run->hub->ActiveCheat();
  EXPECT_EQ(ads.bannerHides, 1);
  Outcome out;
  Ask(out);
  EXPECT_EQ(out.rewards, 1);
  EXPECT_TRUE(ads.shown.empty());
}

TEST_F(RewardedAd, ARequestThatANewerOneReplacesStillHearsBack) {
  ads.rewardedReady["RW_HighCPM"] = true;
  Start();
  Outcome first, second;
  Ask(first);
  Ask(second);  // the wrapper drops the first request's callbacks
  // Ends the second request. The first one's failure comes from the hub, which answers for
  // callbacks that would otherwise stay silent.
  ads.Complete();
  EXPECT_EQ(first.failures, std::vector<std::string>{"UI_REWARD_NOT_AVAILABLE"});
  EXPECT_EQ(second.rewards, 1);
  EXPECT_EQ(first.Count() + second.Count(), 2);
}

TEST_F(RewardedAd, LevelInterstitialsFollowTheLevelAndTimeGates) {
  ads.interstitialReady[""] = true;
  Start();
  run->hub->StartInterstitialClock();
  int callbacks = 0;
  auto ask = [&] { run->hub->ShowInterstitial([&] { callbacks++; }); };
  run->Profile().SetCurrentLevel(19);
  // 121 seconds at 60 frames each, just past the 120 second gate, so that the level alone can
  // refuse the next request.
  run->Frames(60 * 121);
  ask();
  EXPECT_TRUE(ads.shown.empty()) << "level index 19 is below the gate";
  EXPECT_EQ(callbacks, 1) << "a refusal runs the callback at once";
  // The gate is inclusive: index 20 passes where 19 did not. The refused request did not restart
  // the clock, since no frames are stepped in between.
  run->Profile().SetCurrentLevel(20);
  ask();
  ASSERT_EQ(ads.shown.size(), 1u);
  ads.Complete();
  EXPECT_EQ(callbacks, 2);
  ask();
  EXPECT_EQ(ads.shown.size(), 1u) << "120 s must pass since the last one";
  run->Frames(60 * 121);
  ask();
  EXPECT_EQ(ads.shown.size(), 2u);
  run->hub->ActiveCheat();
  // Waits out the time gate again, so that cheat mode is the only reason left for a refusal.
  run->Frames(60 * 121);
  ask();
  EXPECT_EQ(ads.shown.size(), 2u) << "cheat mode switches level interstitials off";
  // The resume ad does not look at cheat mode or at the clock.
  run->world->SetPaused(true);
  run->world->SetPaused(false);
  EXPECT_EQ(ads.shown.size(), 3u);
}

TEST_F(RewardedAd, AdGatesComeFromRemoteElseDefaultsAndAPartialTextKeepsTheRest) {
  fakes::Remote remote;
  struct Case {
    const char* text;
    int banner, all, delay;
  };
  // A key that is absent, negative or of the wrong kind takes its default, as does every key of a
  // text that does not parse. With BannerLevel 5 alone, the other two stay at 20 and 120.
  for (Case c : {Case{"", 2, 20, 120}, Case{R"({"BannerLevel":5})", 5, 20, 120}, Case{"{broken", 2, 20, 120},
                 Case{R"({"DelayInterTimer":-3})", 2, 20, 120}, Case{R"({"AllInterstitialLevel":"x"})", 2, 20, 120}}) {
    SCOPED_TRACE(c.text);
    remote.values["AdData"] = c.text;
    GameMaster::Ports ports;
    ports.remote = &remote;
    // The fixture's own run stays empty in this test, which keeps to one world at a time.
    HubRun hub(files, prefs, ports);
    hub.hub->LoadingAdData();
    ASSERT_TRUE(hub.hub->adData);
    EXPECT_EQ(hub.hub->adData->BannerLevel, c.banner);
    EXPECT_EQ(hub.hub->adData->AllInterstitialLevel, c.all);
    EXPECT_EQ(hub.hub->adData->DelayInterTimer, c.delay);
  }
}
