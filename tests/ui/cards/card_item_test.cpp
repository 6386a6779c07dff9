// A collection card on its own, with a level that places heroes when the test
// says so: what the card pays, and when, and which set-up it ends up showing.
#include "ui/cards/card_item.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/cards/level_actions.h"
#include "ui/support/hud_stage.h"
#include "ui/templates/cards_templates.h"

namespace ui_test {
namespace {

using Quorbel::CardItem;
using Quorbel::Data::CharacterData;

/// The level's placing of heroes: each request waits until the test settles it.
struct StubPlacing : engine::Component, Quorbel::LevelActions {
  std::vector<std::function<void(bool)>> waiting;
  std::vector<std::string> asked;
  void PlaceHero(const std::string& id, bool, std::function<void(bool)> placed) override {
    asked.push_back(id);
    waiting.push_back(std::move(placed));
  }
  void Win() override {}
  void Settle(bool placed) {
    auto next = std::move(waiting.front());
    waiting.erase(waiting.begin());
    next(placed);
  }
};

std::shared_ptr<const CharacterData> Hero(std::string id, int cardType, int ads) {
  auto row = std::make_shared<CharacterData>();
  row->ID = id;
  row->Name = "Hero " + id;
  row->Group = "G0";
  row->Stars = 2;
  row->CardType = cardType;
  row->Ads = ads;
  return row;
}

class Card : public HudStage {
 protected:
  Card() {
    Start(3, 1000);
    placing = &level->Owner().Add<StubPlacing>();
    auto& made = world.Instantiate("Card", Quorbel::templates::BuildCollectionCard,
                                   &views->LayerRoot(engine::ViewManager::Layer::Popups));
    card = made.Get<CardItem>();
    card->SetLevel(level);
    card->SetLocked(false);
  }
  void Show(std::shared_ptr<const CharacterData> row, int index) {
    card->Initialize(std::move(row), index);
    for (int frame = 0; frame < 30 && card->IsLoading(); ++frame) Step();
    ASSERT_FALSE(card->IsLoading());
  }

  StubPlacing* placing = nullptr;
  CardItem* card = nullptr;
};

TEST_F(Card, GoldIsTakenOnlyOnceTheHeroStands) {
  Show(Hero("M0", 0, 1), 0);
  const int price = card->GoldsPrice();
  ASSERT_EQ(price, kPrices[0]);

  card->OnPressedBtnGolds();
  card->OnPressedBtnGolds();  // a second press while the first hero is on its way buys nothing more
  ASSERT_EQ(placing->asked.size(), 1u);
  EXPECT_EQ(Profile().InGameCurrency(), 1000);
  placing->Settle(false);  // no seat after all
  EXPECT_EQ(Profile().InGameCurrency(), 1000);
  EXPECT_EQ(Profile().GetShopLevel("G0"), 0);

  card->OnPressedBtnGolds();  // the button answers again
  ASSERT_EQ(placing->asked.size(), 2u);
  placing->Settle(true);
  EXPECT_EQ(Profile().InGameCurrency(), 1000 - price);
  EXPECT_EQ(Profile().GetShopLevel("G0"), 1);
  EXPECT_EQ(card->GoldsPrice(), kPrices[1]);
}

TEST_F(Card, WatchedAdsAreUsedUpOnlyOnceTheHeroStands) {
  Show(Hero("M1", 1, 2), 1);
  for (int i = 0; i < 2; ++i) Profile().IncreaseAdsCounter("G0", 1);
  Show(Hero("M1", 1, 2), 1);
  ASSERT_EQ(card->AdsCount(), 2);

  card->OnPressedBtnCollect();
  placing->Settle(false);
  EXPECT_EQ(card->AdsCount(), 2);
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 2);

  card->OnPressedBtnCollect();
  placing->Settle(true);
  EXPECT_EQ(card->AdsCount(), 0);
  EXPECT_EQ(Profile().GetHeroAdsCounter("G0", 1), 0);
  card->OnPressedBtnCollect();  // the next copy needs its ads again
  EXPECT_EQ(placing->asked.size(), 2u);
}

TEST_F(Card, AHeroThatStandsAfterTheCardHasGoneIsStillPaidFor) {
  Show(Hero("M0", 0, 1), 0);
  card->OnPressedBtnGolds();
  card->Owner().Destroy();
  Step();
  placing->Settle(true);
  EXPECT_EQ(Profile().InGameCurrency(), 1000 - kPrices[0]);
  EXPECT_EQ(Profile().GetShopLevel("G0"), 1);
}

TEST_F(Card, AnOlderSetUpStillLoadingNeverOverwritesANewerOne) {
  // The gold card's set-up is one sprite short of done when the card is given
  // an ads card (a tab switch); the older one must stop where it is.
  card->Initialize(Hero("M0", 2, 1), 0);
  const engine::Sprite* frame = assets.SpriteNow("CardItem/bg_2");
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < 10 && card->bg->sprite.image != frame->image; ++i) Step();
  ASSERT_EQ(card->bg->sprite.image, frame->image) << "the gold card's frame has come; its title strip is on its way";
  card->Initialize(Hero("R2", 1, 3), 2);
  Step();
  EXPECT_TRUE(card->IsLoading()) << "the newer set-up has not finished";
  EXPECT_NE(card->GetCurrency(), CardItem::Currency::GOLDS);
  Step(30);
  ASSERT_FALSE(card->IsLoading());
  EXPECT_EQ(card->Data()->ID, "R2");
  EXPECT_EQ(card->GetCurrency(), CardItem::Currency::ADS);
  EXPECT_EQ(card->cardName->text, "Hero R2");
  EXPECT_EQ(card->rankNumber->text, "3");
  EXPECT_EQ(card->txtAdsCount->text, "0/3");
}

TEST_F(Card, TheAdBarAndTheStarTrailFollowTheirCounts) {
  struct Fill {
    int ads, count;
    float width;
  };
  for (const Fill& f :
       {Fill{3, 1, 63}, Fill{3, 2, 126}, Fill{3, 3, 189}, Fill{3, 5, 191}, Fill{0, 2, 0}, Fill{1, 1, 191}})
    EXPECT_EQ(Quorbel::AdsFillWidth(f.ads, f.count), f.width) << f.ads << " ads, " << f.count << " watched";

  ASSERT_EQ(card->trailMat.size(), 5u);
  struct Trail {
    int stars, shown;  // -1: no trail
  };
  for (const Trail& t : {Trail{4, -1}, Trail{5, 0}, Trail{7, 2}, Trail{12, 4}}) {
    card->SetStars(t.stars);
    EXPECT_EQ(card->TrailIndex(), t.shown) << t.stars << " stars";
  }
}

}  // namespace
}  // namespace ui_test
