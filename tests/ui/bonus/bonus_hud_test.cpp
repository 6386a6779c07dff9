// The bonus HUD: its countdown text and its three end alerts.
#include "ui/bonus/bonus_hud.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui/bonus/bonus_templates.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

class BonusHud : public HudStage {
 protected:
  // Both tests call this first, since bonus is null until the HUD has been instantiated under the
  // main view's parent. The HUD gets its level and game before the first frame runs.
  void StartBonus() {
    Start(30, 500);
    auto& made = world.Instantiate("BonusHUD", Quorbel::templates::BuildBonusHud, mainView->HUDParent());
    bonus = made.Get<Quorbel::BonusHUD>();
    bonus->SetLevel(level);
    bonus->SetGame(game);
    Step();
  }
  Quorbel::BonusHUD* bonus = nullptr;
};

TEST_F(BonusHud, TheCountdownShowsMinutesAndSecondsAndNeverCutsTheMinutes) {
  StartBonus();
  // The minutes take the whole quotient and may need three digits: 75 seconds give 1 minute 15,
  // and 6000 give 100 minutes with no hours split off.
  const std::pair<int, const char*> cases[] = {{0, "00:00"}, {75, "01:15"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) {
    bonus->UpdateTimer(seconds);
    Step();
    EXPECT_TRUE(ShowsLabel(text)) << seconds;
  }
  bonus->SetActiveCountDown(false);
  Step();
  EXPECT_FALSE(ShowsLabel("100:00"));
}

TEST_F(BonusHud, AnAlertComesInHoldsAndGoesInAboutTwoSecondsWithTheGradientOfItsKind) {
  StartBonus();
  struct Case {
    const char* text;
    engine::Task<> (Quorbel::BonusHUD::*show)();
    int gradient;
  };
  const Case cases[] = {
      {"YOU WIN", &Quorbel::BonusHUD::ShowWinAlert, Quorbel::BonusHUD::WIN_COLOR},
      {"DEFEATED!", &Quorbel::BonusHUD::ShowLoseAlert, Quorbel::BonusHUD::LOSE_COLOR},
      {"TIMEOUT", &Quorbel::BonusHUD::ShowTimeout, Quorbel::BonusHUD::TIMEOUT_COLOR},
  };
  // Defeat and timeout share one gradient index, so the style check below only tells the win from
  // the other two; the label text tells those two apart.
  EXPECT_EQ(Quorbel::BonusHUD::LOSE_COLOR, Quorbel::BonusHUD::TIMEOUT_COLOR);
  EXPECT_NE(Quorbel::BonusHUD::LOSE_COLOR, Quorbel::BonusHUD::WIN_COLOR);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The task is kept for the whole round because Done() is read from it after the waits. The
    // waits add up: the pose is part-way at 0.25 seconds, full at 0.55, the alert still runs at
    // 1.55, and by 2.15 it is done with the pose back at zero.
    engine::Task<> alert = (bonus->*c.show)();
    Wait(0.25f);
    EXPECT_TRUE(ShowsLabel(c.text));
    EXPECT_GT(bonus->AlertPose(), 0.1f);
    EXPECT_LT(bonus->AlertPose(), 0.5f);                    // an ease-in: slow first
    EXPECT_LT(bonus->alert->transform.localScale.x, 0.9f);  // the banner still grows
    Wait(0.3f);
    EXPECT_FLOAT_EQ(bonus->AlertPose(), 1);
    EXPECT_TRUE(bonus->alertText->style == bonus->gradientColors[c.gradient]);
    Wait(1.0f);
    EXPECT_FALSE(alert.Done());
    Wait(0.6f);
    EXPECT_TRUE(alert.Done());
    EXPECT_FLOAT_EQ(bonus->AlertPose(), 0);
    EXPECT_FALSE(ShowsLabel(c.text));
  }
}

}  // namespace
}  // namespace ui_test
