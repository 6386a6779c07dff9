// The hero cards in the running game, by taps: an unlock brings its new-card
// popup and the collection button's badge; a card puts copies of its hero on
// the board for gold or for watched ads, and pays only for a hero that stands.
#include <gtest/gtest.h>

#include "content/cards/cards_play.h"
#include "ui/cards/card_item.h"
#include "ui/cards/collections_view.h"
#include "ui/cards/new_card_view.h"

namespace content_test {
namespace {

constexpr double kRewardedSeconds = 3.5;  // a rewarded house card runs 3 s, then the player closes it

class Collection : public CardsPlay {
 protected:
  Json OpenCards(int tab = 0) {
    Tap("collection");
    Json state = Do("wait 1");
    EXPECT_TRUE(HasPopup(state, "Collections"));
    if (tab != 0) state = Tap("tab:" + std::to_string(tab));
    return Do("wait 0.5");
  }
  /// Watches one ad on the card of `id` through to its reward.
  Json WatchFor(const std::string& id) {
    Tap("card:" + id);
    Do("wait " + std::to_string(kRewardedSeconds));
    Tap("ad:close");
    return Do("wait 0.5");
  }
};

TEST_F(Collection, AHeroFirstBoughtUnlocksWithItsNewCardPopupAndTheBadgeUntilTheCardsAreOpened) {
  Start({.unlocked = {"M0"}});
  Tap("buy:G1");
  Json state = Do("wait 1.5");
  EXPECT_EQ(CountOf(state, "R0"), 1) << state["ours"];
  EXPECT_TRUE(Profile().IsUnlocked("R0"));
  ASSERT_TRUE(HasPopup(state, "NewCard"));
  EXPECT_TRUE(HasText(state, "Chick"));
  EXPECT_TRUE(HasText(state, "NEW HERO!"));
  auto* shown = run->Find<Quorbel::NewCardView>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ShownID(), "R0");

  Tap("ok");
  state = Do("wait 1");
  EXPECT_FALSE(HasPopup(state, "NewCard"));
  EXPECT_TRUE(HasText(state, "!")) << "the badge on the collection button";
  // The badge lasts across a level load, until the cards are opened.
  run->Find<Game>()->RestartLevel();
  state = Do("wait 3");
  EXPECT_TRUE(HasText(state, "!"));
  state = OpenCards(1);
  EXPECT_TRUE(HasControl(state, "card:R0"));
  EXPECT_FALSE(HasControl(state, "card:R1")) << "a locked card offers nothing";
  Tap("close");
  state = Do("wait 1");
  EXPECT_FALSE(HasText(state, "!"));
}

TEST_F(Collection, TheGoldCardSellsTheChainsFirstHeroAtTheShopsPriceAndRaisesIt) {
  Start();
  const int shopLevel = Profile().GetShopLevel("G0");
  OpenCards();
  auto* card = run->Find<Quorbel::CardItem>();
  ASSERT_NE(card, nullptr);
  const int price = card->GoldsPrice();
  ASSERT_GT(price, 0);
  Json state = Tap("card:M0");
  state = Do("wait 1.5");
  EXPECT_EQ(CountOf(state, "M0"), 1) << state["ours"];
  EXPECT_EQ(state["gold"], 5000 - price);
  EXPECT_EQ(Profile().GetShopLevel("G0"), shopLevel + 1);
  EXPECT_GT(card->GoldsPrice(), price);
  EXPECT_TRUE(HasText(state, " " + std::to_string(card->GoldsPrice()))) << "the label shows the next price";
}

TEST_F(Collection, WithTooLittleGoldOrAFullBoardTheCardsTakeNothing) {
  struct Case {
    const char* name;
    Player player;
    const char* card;
    const char* warning;
  };
  const Case cases[] = {
      {"too little gold", {.gold = 1}, "card:M0", "Not enough gold"},
      {"a full board, gold", {.formation = FullBoard()}, "card:M0", "Your board is full"},
      {"a full board, watched ads",
       {.unlocked = {"M0", "M1"}, .formation = FullBoard()},
       "card:M1",
       "Your board is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.player);
    Profile().GetHeroAdsCounter("G0", 1);                               // the count exists once asked for
    for (int i = 0; i < 2; ++i) Profile().IncreaseAdsCounter("G0", 1);  // M1's copy is ready to collect
    const Json before = OpenCards();
    Tap(c.card);
    const Json state = Do("wait 0.5");
    EXPECT_TRUE(HasText(state, c.warning));
    EXPECT_EQ(state["gold"], before["gold"]);
    EXPECT_EQ(state["ours"], before["ours"]);
    EXPECT_EQ(Profile().GetShopLevel("G0"), 0);
    EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 2);
    Profile().ResetAdsCounter("G0", 1);
  }
}

TEST_F(Collection, AnAdsCardCountsWatchedAdsThenPutsItsHeroOnTheBoardAndStartsAgain) {
  Start({.unlocked = {"M0", "M1", "R0"}});
  Do("ads fill");
  OpenCards();
  WatchFor("M1");
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 1);
  Json state = Do("state");
  EXPECT_TRUE(HasText(state, "1/2"));
  WatchFor("M1");
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 2);
  state = Do("state");
  EXPECT_TRUE(HasText(state, "FREE"));
  const int gold = state["gold"];
  Tap("card:M1");  // now the collect button
  state = Do("wait 1.5");
  EXPECT_EQ(CountOf(state, "M1"), 1) << state["ours"];
  EXPECT_EQ(state["gold"], gold);
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 0);
  EXPECT_TRUE(HasText(state, "0/2")) << "the next copy needs its ads again";
}

TEST_F(Collection, AWatchedAdCountsEvenWhenThePopupHasGoneMeanwhile) {
  Start({.unlocked = {"M0", "M1", "R0"}});
  Do("ads fill");
  OpenCards();
  Tap("card:M1");
  // The ad runs over the popup; the popup goes before the reward arrives.
  for (auto* view = run->Find<Quorbel::CollectionsView>(); view; view = nullptr) view->Owner().Destroy();
  Do("wait " + std::to_string(kRewardedSeconds));
  Tap("ad:close");
  Do("wait 0.5");
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 1);
}

struct NoReward {
  const char* name;
  const char* fill;  // the ads as they will be
  bool skip;         // the player closes the ad early
};

TEST_F(Collection, AnAdThatIsSkippedOrFailsPaysNothingAndTheCardStaysUsable) {
  const NoReward cases[] = {
      {"not ready", "none", false},
      {"fails to show", "fail", false},
      {"skipped", "fill", true},
  };
  for (const NoReward& c : cases) {
    SCOPED_TRACE(c.name);
    Start({.unlocked = {"M0", "M1", "R0"}});
    Profile().ResetAdsCounter("G0", 1);
    Do(std::string("ads ") + c.fill);
    OpenCards();
    Tap("card:M1");
    if (c.skip) {
      Do("wait 0.5");
      Tap("ad:close");
    }
    Json state = Do("wait " + std::to_string(kRewardedSeconds));
    if (state["ad"].is_string()) state = Do("tap ad:close");
    // A refused ad tells the player why; the message goes with a tap.
    if (HasControl(state, "ok")) Tap("ok");
    state = Do("wait 0.5");
    EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 0);
    EXPECT_EQ(CountOf(state, "M1"), 0);
    // Its button answers again.
    Do("ads fill");
    WatchFor("M1");
    EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 1);
  }
}

}  // namespace
}  // namespace content_test
