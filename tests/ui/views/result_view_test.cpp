// The result view: the wheel's pointer, the extra gold it offers and pays, the
// retry bonus, the free claim of the first levels, the decline, and the way on.
#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "core/profile/user_profile.h"
#include "platform/sdk/ads.h"
#include "services/ads/ad_wrapper.h"
#include "ui/support/hud_stage.h"
#include "ui/views/spin_wheel.h"

namespace ui_test {
namespace {

using Quorbel::AutoSpinWheel;
using Quorbel::ResultView;

// A turn is scaled by the segment count, rounded to the nearest whole and wrapped: 0.93 × 8 is
// 7.44 and gives 7, while 0.9375 × 8 is 7.5, rounds to 8 and becomes 0. The halfway turns are
// exact in a float, so those cases test real ties.
TEST(Wheel, TheSegmentUnderThePointerIsTheNearestToTheTurn) {
  struct Case {
    float turn;
    int segment;
  };
  const Case cases[] = {{0.0f, 0},  {0.06f, 0},  {0.0625f, 0},  // halfway between 0 and 1 goes to the even one
                        {0.07f, 1}, {0.125f, 1}, {0.1875f, 2},  // and between 1 and 2 to 2
                        {0.5f, 4},  {0.93f, 7},  {0.9375f, 0},  // the last half segment wraps to 0
                        {0.99f, 0}};
  for (const Case& c : cases) EXPECT_EQ(AutoSpinWheel::SegmentAt(c.turn, 8), c.segment) << c.turn;
}

TEST(Wheel, AFortuneWheelComesToRestOnTheSegmentItPicked) {
  engine::World world;
  auto& o = world.CreateObject("wheel");
  auto& disc = o.CreateChild("disc");
  auto& wheel = o.Add<Quorbel::FortuneWheel>();
  wheel.disc = &disc;
  std::vector<int> completed;
  auto done = wheel.CompletedSpinEvent.Subscribe([&](int segment) { completed.push_back(segment); });
  wheel.StartSpinning(8);
  // Read before the first frame, so the test proves that the segment is settled when the spin
  // starts and that the turning merely arrives there.
  const int picked = wheel.WheelID();
  // At most four whole turns and most of a fifth, a second each.
  for (int i = 0; i < 6 * 60 && wheel.IsSpinning(); ++i) world.Step(1 / 60.0f);
  // One entry means the event fired once. A wheel still turning after the 360 frames fails here
  // too, with an empty list.
  ASSERT_EQ(completed, std::vector<int>{picked});
  const float turn = glm::angle(disc.transform.localRotation) / glm::two_pi<float>();
  const float rest = static_cast<float>(picked) / 8;
  // Measures the short way round the circle: a turn of 0.9995 against a rest of 0 is 0.0005 away,
  // not nearly a whole turn.
  EXPECT_NEAR(std::min(std::abs(turn - rest), 1 - std::abs(turn - rest)), 0, 1e-3f);
}

// Show builds a fresh result view over a profile of 1000 gold and leaves it in `view`, which
// SpinTo and the tests then read. A test that calls Show again destroys the earlier view first, so
// that Tap and Reachable find the new one's buttons.
class Result : public HudStage {
 protected:
  /// The result of a level ended `won`, with the level's reward and fight gold.
  ResultView& Show(bool won, int levelIndex, int winReward, int fightGold, int retryBonus = 0) {
    Profile().SetCurrentLevel(levelIndex);
    Profile().SetInGameCurrency(1000);
    level->winReward = winReward;
    level->cashEarned = fightGold;
    auto& content = world.Instantiate("Result", Quorbel::templates::BuildResultView,
                                      &views->LayerRoot(engine::ViewManager::Layer::Views));
    view = content.Get<ResultView>();
    view->SetDataParam({game, level});
    view->SetStatus(won);
    // Zero skips both calls, but a negative bonus goes through to the view, so turning that one
    // down is the view's own work. The bonus has to be in place before InitWheelAndReward.
    if (retryBonus) {
      view->SetRetryBonusReward(retryBonus);
      view->ActiveFxX10();
    }
    view->InitWheelAndReward();
    Step();
    return *view;
  }
  /// Lets the wheel turn until `segment` is under the pointer.
  void SpinTo(int segment) {
    // Gives the wheel two seconds of frames to get there. It is still turning afterwards, so what
    // depends on the segment should be read before many more frames pass.
    for (int i = 0; i < 120 && view->wheel->WheelID() != segment; ++i) Step();
    ASSERT_EQ(view->wheel->WheelID(), segment);
  }

  ResultView* view = nullptr;
};

// Follows the gold through a watched ad. The level's 150 and the fight's 50 make the 200 shown; a
// multiplier of 3 offers the two further shares, 200 × (3 - 1) = 400, and the ad brings the
// profile from 1150 to 1550.
TEST_F(Result, TheButtonsOfferTheExtraGoldAndTheAdPaysIt) {
  ads.rewardedReady["RW_HighCPM"] = true;
  Show(true, 5, 150, 50);
  EXPECT_EQ(Profile().InGameCurrency(), 1150);  // the win reward, paid as the view opens
  EXPECT_EQ(view->earnReward->Plain(), "+200 ");
  SpinTo(1);  // a 3
  EXPECT_EQ(view->freeVideoAmount->Plain(), "400 ");
  EXPECT_EQ(view->rewardedVideoAmount->Plain(), "400 ");

  ASSERT_TRUE(Tap("watch"));
  // Ten more frames would carry a turning pointer onwards, so the checks below show that the press
  // stopped it.
  Step(10);
  EXPECT_FALSE(view->wheel->IsSpinning());
  EXPECT_EQ(view->Multiplier(), 3);  // the wheel stopped where it stood
  EXPECT_EQ(level->calls.back(), "watch result_win 3");
  // The ad ends here and the gold is checked with no frame in between: it is paid within the ad's
  // callback, while moving on to the next level is given two frames.
  ads.Complete();
  EXPECT_EQ(Profile().InGameCurrency(), 1550);
  EXPECT_EQ(level->calls.back(), "success result_win 3");
  Step(2);
  EXPECT_EQ(game->calls, std::vector<std::string>{"next"});
}

// Segment 0 shows X5 unless a bonus of at least 1 replaces it; segment 1 keeps its X3 either way.
TEST_F(Result, ARetryBonusPaysFromSegmentZeroOnlyWhenItIsWorthHaving) {
  struct Case {
    int bonus;
    const char* label;
    bool offered;
  };
  for (const Case& c : {Case{10, "X10", true}, Case{1, "X1", true}, Case{0, "X5", false}, Case{-3, "X5", false}}) {
    SCOPED_TRACE(c.bonus);
    Show(false, 5, 0, 100, c.bonus);
    EXPECT_EQ(view->multipliers[0]->Plain(), c.label);
    EXPECT_EQ(view->multipliers[1]->Plain(), "X3");
    EXPECT_EQ(view->HasRetryBonus(), c.offered);
    EXPECT_EQ(view->fx_x10->ActiveSelf(), c.offered);
    view->Owner().Destroy();
    Step();
  }
  Show(false, 5, 0, 100, 10);
  SpinTo(0);
  // The fight's 100 at a multiplier of 10 leaves 100 × (10 - 1) = 900 on top of what was already
  // earned.
  EXPECT_EQ(view->ExtraGold(), 900);
}

// Level indices 0 and 1 get the free button when the switch is on; index 2, or the switch being
// off, brings back the ad and the decline.
TEST_F(Result, TheFirstLevelsClaimForFreeWhereThatIsOn) {
  struct Case {
    bool freeClaimOn;
    int levelIndex;
    bool free;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, true}, Case{true, 2, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.freeClaimOn << " " << c.levelIndex);
    hub->SetClaimFreeTutorial(c.freeClaimOn);
    Show(true, c.levelIndex, 40, 0);
    // Waits past the decline's delay, so a decline missing in the free cases is truly absent and
    // not just late.
    Wait(ResultView::kNoThanksDelay + 0.1);
    EXPECT_EQ(Reachable("collect"), c.free);
    EXPECT_EQ(Reachable("watch"), !c.free);
    EXPECT_EQ(Reachable("decline"), !c.free);
    view->Owner().Destroy();
    Step();
  }
}

TEST_F(Result, TheDeclineWaitsASecondOnlyWhileAnAdIsReady) {
  Show(true, 5, 40, 0);
  // With no ad wrapper in the world yet, the decline is there from the first frame.
  EXPECT_TRUE(Reachable("decline"));
  view->Owner().Destroy();

  world.CreateObject("Ads").Add<Tervalo::GameFramework::AdWrapper>();
  // Reports every placement as ready and shows nothing, which is all the delay needs.
  struct ReadyAds : platform::sdk::AdServices {
    bool IsAdvertisingInitialized() const override { return true; }
    platform::sdk::AdMediationClient* Client() override { return nullptr; }
    bool IsReady(platform::sdk::FullscreenAd, const platform::sdk::AdPlacement&) const override { return true; }
    void Show(platform::sdk::FullscreenAd, const platform::sdk::AdPlacement&) override {}
    void ShowBanner(platform::sdk::BannerPosition, platform::sdk::BannerSize) override {}
    void HideBanner() override {}
  } ready;
  world.Provide<platform::sdk::AdServices>(&ready);
  Show(true, 5, 40, 0);
  EXPECT_FALSE(Reachable("decline"));
  Wait(ResultView::kNoThanksDelay);
  EXPECT_TRUE(Reachable("decline"));
  // `ready` is a local and dies before the fixture's world does, so the world must let go of the
  // pointer first.
  world.Provide<platform::sdk::AdServices>(nullptr);
}

// The level still names a reward of 150, which shows that it is the lost status that withholds it.
TEST_F(Result, AfterALossTheWayOutReportsTheRetryAndRestarts) {
  Show(false, 5, 150, 30);
  EXPECT_EQ(Profile().InGameCurrency(), 1000);  // a loss pays no win reward
  ASSERT_TRUE(Tap("decline"));
  EXPECT_EQ(game->calls, std::vector<std::string>{"restart"});
  // The tap itself succeeds because the button can still be reached; the lock shows in no ad
  // starting and no second call to the game.
  ASSERT_TRUE(Tap("watch"));  // locked from the first press on
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_EQ(game->calls.size(), 1u);
}

// No placement is marked ready, so the failure arrives within the tap's own two frames and the
// player can try again or decline.
TEST_F(Result, AFailedAdUnlocksTheViewAndSpinsTheWheelAgain) {
  Show(true, 5, 100, 0);
  ASSERT_TRUE(Tap("watch"));  // no ad is ready: it fails at once
  EXPECT_FALSE(view->IsLocked());
  EXPECT_TRUE(view->wheel->IsSpinning());
  EXPECT_TRUE(Reachable("decline"));
  EXPECT_TRUE(game->calls.empty());
}

// Level index 0 with the free claim on gives the collect button; with nothing to pay, the game is
// told to go on within the tap.
TEST_F(Result, NoGoldEarnedGoesOnAtOnce) {
  hub->SetClaimFreeTutorial(true);
  Show(true, 0, 0, 0);
  ASSERT_TRUE(Tap("collect"));
  EXPECT_EQ(Profile().InGameCurrency(), 1000);
  EXPECT_FALSE(view->IsPaying());
  EXPECT_EQ(game->calls, std::vector<std::string>{"next"});
}

}  // namespace
}  // namespace ui_test
