// The main view's way into the bonus level: the button from the profile level
// that offers it, once the wait since the last bonus fight is over.
#include "ui/bonus/bonus_group.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

constexpr double kNow = 1'800'000'000;

class BonusButton : public HudStage {
 protected:
  BonusButton() { world.Provide<platform::Clock>(&wallClock); }
  platform::VirtualClock wallClock{kNow};
};

TEST_F(BonusButton, ShowsFromItsLevelOncePastTheNextBonusMomentAndCountsDownTheWait) {
  const int from = GameParams{}.BonusLevel;
  struct Case {
    const char* name;
    int level;
    double next;  // the next bonus moment, from now
    bool button, wait;
    const char* text;
  };
  const Case cases[] = {
      {"below its level", from - 1, -10, false, false, nullptr},
      {"past the moment", from, -1, true, false, nullptr},
      {"half a second to go", from, 0.5, false, true, "00:00"},
      {"an hour to go, less a frame", from, 3600, false, true, "59:59"},
      {"two hours to go, less a frame", from, 7200, false, true, "01:59:59"},
  };
  Start(from, 100);
  game->ActiveBottomRightBtn(true);  // the column the button stands in
  auto* group = world.FindObjectOfType<Quorbel::BonusGroup>(true);
  ASSERT_NE(group, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Profile().SetCurrentLevel(c.level);
    Profile().SetNextBonusTimer(kNow + c.next);
    mainView->SetActiveBonus(false);
    mainView->SetActiveBonus(true);
    Step();
    EXPECT_EQ(Reachable("bonus"), c.button);
    EXPECT_EQ(group->IsCounting(), c.wait);
    if (c.text) EXPECT_TRUE(ShowsLabel(c.text));
  }
  // The wait runs down frame by frame and opens the button when it is over.
  Profile().SetNextBonusTimer(kNow + 1);
  mainView->SetActiveBonus(false);
  mainView->SetActiveBonus(true);
  Step();
  EXPECT_FALSE(Reachable("bonus"));
  Wait(1.2f);
  EXPECT_TRUE(Reachable("bonus"));
}

}  // namespace
}  // namespace ui_test
