// The hero shop: what a buy button shows is what it charges; gold buys one
// hero, a watched ad two; in between the button is grey for a moment and says
// so when pressed.
#include "core/profile/user_profile.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

using Quorbel::PurchaseHeroButton;

class Shop : public HudStage {
 protected:
  // A rewarded ad is ready unless a test turns it off, so a press that starts none was stopped by
  // the shop itself.
  void SetUp() override { ads.rewardedReady["RW_HighCPM"] = true; }

  // The group must have a button on the screen. The check is an EXPECT because gtest's ASSERT
  // macros cannot stand in a function that returns a value.
  PurchaseHeroButton& Button(const std::string& group) {
    PurchaseHeroButton* button = hud->ButtonOf(group);
    EXPECT_NE(button, nullptr) << group;
    return *button;
  }
  std::string PriceLabel(const std::string& group) { return Button(group).cost->Plain(); }
  // This only says that gold does not buy here. Whether the delay is still running is a separate
  // question, put to HasTimer().
  bool OffersAd(const std::string& group) { return !Button(group).CanPurchase(); }
};

TEST_F(Shop, GoldThatCoversThePriceBuysOneHeroAndTheButtonShowsTheNextPriceAtOnce) {
  // The gold equals the price exactly, the edge at which a purchase must still go through and
  // leave 0.
  Start(9, 100);
  ShowInitialUi();
  EXPECT_EQ(PriceLabel("G0"), "100");

  ASSERT_TRUE(Tap("buy:G0"));
  EXPECT_EQ(Profile().InGameCurrency(), 0);
  EXPECT_EQ(Profile().GetShopLevel("G0"), 1);
  EXPECT_EQ(level->purchases, (std::vector<std::pair<std::string, int>>{{"G0", 1}}));
  EXPECT_EQ(PriceLabel("G0"), "150");
  EXPECT_EQ(Button("G0").CostValue(), 150);
}

TEST_F(Shop, ShortGoldGreysTheButtonThenAnAdBuysTwoHeroes) {
  Start(9, 100);
  ShowInitialUi();
  // Spending 100 of 100 on G0 also leaves G1 short, though G1 was not pressed.
  ASSERT_TRUE(Tap("buy:G0"));  // the gold is gone: both buttons start their delay

  ASSERT_TRUE(Button("G1").HasTimer());
  // The grey button still takes the press: it answers with a warning and starts no ad.
  ASSERT_TRUE(Tap("buy:G1"));
  EXPECT_EQ(WarningText(), "Not enough gold");
  EXPECT_TRUE(ads.shown.empty());

  Wait(hub->AdsDelayTimer());
  ASSERT_TRUE(OffersAd("G1"));
  EXPECT_FALSE(Button("G1").HasTimer());
  // The press only starts the ad. The heroes come with ads.Complete(), so the "watch" call is
  // checked before it and "success" after it.
  ASSERT_TRUE(Tap("buy:G1"));
  EXPECT_EQ(ads.shown, std::vector<std::string>{"rewarded:RW_HighCPM"});
  EXPECT_EQ(level->calls.back(), "watch Purchase_G1 -1");
  ads.Complete();

  EXPECT_EQ(level->purchases.back(), (std::pair<std::string, int>{"G1", 2}));
  EXPECT_EQ(Profile().GetShopLevel("G1"), 2);
  EXPECT_EQ(Profile().InGameCurrency(), 0);
  EXPECT_EQ(level->calls.back(), "success Purchase_G1 -1");
  // Two heroes raise the group's shop level from 0 to 2, and that level is the index of the next
  // price.
  EXPECT_EQ(Button("G1").CostValue(), kPrices[2]);
}

TEST_F(Shop, GoldThatArrivesDuringTheDelayEndsItAndBuys) {
  Start(9, 50);
  ShowInitialUi();
  ASSERT_TRUE(OffersAd("G0"));  // a fresh button offers the ad at once, without a delay

  // The gold has to cover the price first: the fall from 120 to 60 starts a delay, where the
  // opening 50 started none. Then exactly 100 ends it.
  Profile().SetInGameCurrency(120);
  EXPECT_FALSE(OffersAd("G0"));
  Profile().SetInGameCurrency(60);
  ASSERT_TRUE(Button("G0").HasTimer());
  Profile().SetInGameCurrency(100);
  EXPECT_FALSE(Button("G0").HasTimer());
  ASSERT_TRUE(Tap("buy:G0"));
  EXPECT_EQ(level->purchases.size(), 1u);
  EXPECT_TRUE(ads.shown.empty());
}

TEST_F(Shop, AButtonFollowsAPriceThatMovedUnderItAndChargesIt) {
  Start(9, 1000);
  ShowInitialUi();
  // This raises the shop level by 2 past the button and takes no gold: the price goes 100, 150,
  // 230, and the full 1000 is still there for the tap.
  Profile().PurchaseGroup("G0", 2);  // two heroes of the group bought elsewhere (a hero card)
  Step();
  EXPECT_EQ(PriceLabel("G0"), "230");

  ASSERT_TRUE(Tap("buy:G0"));
  EXPECT_EQ(Profile().InGameCurrency(), 1000 - 230);
  EXPECT_EQ(PriceLabel("G0"), "340");
}

TEST_F(Shop, EachKnownGroupOfTheLevelGetsAButtonInOrder) {
  struct Case {
    const char* booster;
    std::vector<std::string> buttons;
  };
  // Empty parts and unknown groups are skipped without losing the groups after them, and an empty
  // list gives no buttons.
  const Case cases[] = {
      {"G0|G1", {"buy:G0", "buy:G1"}},
      {"G0||G1", {"buy:G0", "buy:G1"}},
      {"G1", {"buy:G1"}},
      {"G0|G7|G1", {"buy:G0", "buy:G1"}},  // the master data has no G7
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    Start(9, 500, c.booster);
    ShowInitialUi();
    std::vector<std::string> shown;
    for (const auto& control : Controls())
      if (control.name.starts_with("buy:")) shown.push_back(control.name);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.buttons);
    // The old view goes before the next case starts, so that its buttons are not counted with the
    // new ones.
    mainView->Owner().Destroy();
    Step();
  }
}

TEST_F(Shop, AFullBoardRefusesToBuy) {
  Start(9, 500);
  ShowInitialUi();
  // With 500 gold against a price of 100, the full board is the only reason left to refuse.
  level->fullBoard = true;
  ASSERT_TRUE(Tap("buy:G0"));
  EXPECT_EQ(WarningText(), "Your board is full");
  EXPECT_EQ(Profile().InGameCurrency(), 500);
  EXPECT_TRUE(level->purchases.empty());
}

TEST_F(Shop, OnTheFirstTwoLevelsAPressIsTheTutorialsStepEvenWhenItsAdFails) {
  struct Case {
    int levelIndex;
    int gold;
    bool bought;
  };
  // 100 gold buys outright. 40 falls back on an ad that is not ready, so nothing is bought, yet
  // the tutorial's step is still reported and the button goes.
  for (const Case& c : {Case{0, 100, true}, Case{1, 40, false}}) {
    SCOPED_TRACE(c.levelIndex);
    ads.rewardedReady["RW_HighCPM"] = false;
    // Left in place, the first case's "tap_button_buy" could satisfy the search in the second.
    level->calls.clear();
    level->purchases.clear();
    // Read anew for each case, so the check is on the change and not on what an earlier purchase
    // left.
    const int shopLevel = Profile().GetShopLevel("G0");
    Start(c.levelIndex, c.gold, "G0");
    ShowInitialUi();
    ASSERT_TRUE(Tap("buy:G0"));
    EXPECT_EQ(level->purchases.empty(), !c.bought);
    EXPECT_NE(std::find(level->calls.begin(), level->calls.end(), "tap_button_buy"), level->calls.end());
    EXPECT_FALSE(Reachable("buy:G0"));
    EXPECT_EQ(Profile().GetShopLevel("G0"), shopLevel + (c.bought ? 1 : 0));
    mainView->Owner().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace ui_test
