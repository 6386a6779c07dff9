// The displays that follow the heroes and the gold: bars that keep up with
// their hero every frame, gold labels that rise once and go back to their
// owner, and the gold counter.
#include "battle/level/level.h"
#include "core/profile/user_profile.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/bars/cash_hud.h"
#include "ui/bars/gold_bar.h"
#include "ui/bars/hp_bar.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

using Quorbel::GoldBar;
using Quorbel::GoldText;
using Quorbel::HPBar;
using State = LevelHud::State;

class Bars : public HudStage {
 protected:
  void SetUp() override { Start(9, 0); }
  static glm::vec2 At(engine::Component& c) { return c.Get<engine::ui::RectTransform>()->anchoredPosition; }
};

TEST_F(Bars, TheHealthFillIsHeldBetweenEmptyAndFull) {
  HPBar* bar = hud->GetHPBar(false);
  for (auto [given, shown] : {std::pair{-0.2f, 0.0f}, {0.35f, 0.35f}, {1.5f, 1.0f}}) {
    bar->SetProgress(given);
    EXPECT_FLOAT_EQ(bar->hpBar->fillAmount, shown);
  }
}

TEST_F(Bars, ABarInItsFightFaceKeepsItsBadgeHiddenWhenItsGroupLoads) {
  HPBar* bar = hud->GetHPBar(true);
  bar->SetActiveBar(true);
  bar->SetGroup("G1");
  Step(3);
  EXPECT_NE(bar->levelBG->sprite.image, 0u);
  EXPECT_FALSE(bar->levelGroup->ActiveSelf());
  EXPECT_TRUE(bar->barObject->ActiveSelf());

  bar->SetActiveBar(false);  // back to the badge: its face shows again
  bar->SetGroup("G0");
  Step(3);
  EXPECT_TRUE(bar->levelBG->Owner().ActiveInHierarchy());
}

TEST_F(Bars, BarsAndLabelsAreReplacedOverTheirHeroesAtTheEndOfEveryFrame) {
  glm::vec2 hero{10, 20};
  HPBar* bar = hud->GetHPBar(false);
  GoldBar* label = hud->GetGoldBar();
  label->ShowGold(5);
  // The heroes place what they hold where they stand, when the HUD asks.
  level->placeDisplays = [&] {
    bar->UpdatePosition(hero + glm::vec2(0, 80));
    label->UpdatePosition(hero + glm::vec2(0, 80));
  };
  for (State state : {State::WaitStart, State::DragItem, State::Fighting, State::Win}) {
    level->state = state;
    const int before = level->placements;
    hero += glm::vec2(7, -3);  // the hero walks, or the camera moves; nobody moves its displays for it
    Step();
    EXPECT_EQ(level->placements, before + 1);
    EXPECT_EQ(At(*bar), hero + glm::vec2(0, 80));
    EXPECT_EQ(At(*label), hero + glm::vec2(0, 80));
  }
}

TEST_F(Bars, AGoldLabelRisesOnceAndIsPooledWhenItComesBack) {
  GoldBar* label = hud->GetGoldBar();
  label->ShowGold(12);
  EXPECT_EQ(label->goldText->Plain(), "12");
  Wait(GoldText::kLife * 0.5f);
  label->ShowGold(30);  // a second payment starts the rise again
  EXPECT_FLOAT_EQ(label->anim->Time(), 0);
  EXPECT_EQ(label->goldText->Plain(), "30");
  Wait(GoldText::kLife * 0.8f);
  EXPECT_TRUE(label->Owner().ActiveSelf());
  Wait(GoldText::kLife * 0.3f);
  EXPECT_FALSE(label->Owner().ActiveSelf());  // its hero hands it back to the HUD then

  hud->ReturnGoldBar(*label);
  EXPECT_EQ(hud->GetGoldBar(), label);  // pooled, not made again
  EXPECT_NE(hud->GetGoldBar(), label);
}

TEST_F(Bars, ABattleLevelTakesItsHeroesBarsFromTheHud) {
  auto& battle = world.CreateObject("BattleLevel").Add<Quorbel::Level>();
  hud->SetLevel(&battle);
  Quorbel::HeroHPBar* bar = battle.RequestHPBar(true);
  ASSERT_NE(dynamic_cast<HPBar*>(bar), nullptr);
  EXPECT_EQ(bar->Owner().Parent(), hud->hpParent.Get());
  battle.ReturnHPPool(true, *bar);
  EXPECT_FALSE(bar->Owner().ActiveSelf());
  EXPECT_EQ(hud->GetHPBar(true), bar);
  EXPECT_NE(dynamic_cast<GoldBar*>(battle.RequestGoldBar()), nullptr);
  EXPECT_NE(dynamic_cast<Quorbel::BossHPBar*>(battle.RequestBossHPBar("Iron Bear")), nullptr);

  hud->Owner().Destroy();  // the bars go with the HUD
  Step();
  EXPECT_EQ(battle.RequestHPBar(false), nullptr);
}

TEST_F(Bars, TheGoldCounterShowsEveryDigitUpToAMillion) {
  auto* counter = world.FindObjectOfType<Quorbel::CashHUD>();
  ASSERT_NE(counter, nullptr);
  for (auto [gold, shown] : {std::pair{12345, "12345"}, {1'000'000, "1000000"}, {1'000'001, "1000K"}}) {
    Profile().SetInGameCurrency(gold);
    EXPECT_EQ(counter->amount->Plain(), shown);
  }
}

}  // namespace
}  // namespace ui_test
