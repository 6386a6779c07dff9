// The fight's controls by the level's state: the fight button before it, the
// speed toggle during it, and the skip button (where skipping is on) both
// before and during it.
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

using State = LevelHud::State;

class FightControls : public HudStage {};

TEST_F(FightControls, TheSkipButtonShowsWhileTheBoardIsArrangedAndDuringTheFight) {
  struct Case {
    int levelIndex;
    bool remoteSwitch;
    State state;
    bool shown;
  };
  // The button needs three things at once: the switch on, the state DragItem or Fighting, and a
  // level index above 1. Each hidden row breaks just one of them, so a failing row points to the
  // condition that went wrong.
  const Case cases[] = {
      {9, true, State::WaitStart, false}, {9, true, State::DragItem, true}, {9, true, State::Fighting, true},
      {9, true, State::Win, false},       {9, true, State::Lose, false},    {9, false, State::DragItem, false},
      {1, true, State::DragItem, false},  {2, true, State::Fighting, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level index " << c.levelIndex << ", state " << static_cast<int>(c.state));
    hub->SetSkipFunction(c.remoteSwitch);
    level->state = c.state;
    Start(c.levelIndex, 0);
    EXPECT_EQ(Reachable("skip"), c.shown);
    // This round's view is destroyed, and a frame run, before the next Start, so that the next
    // check can't meet a button left over from an earlier case.
    mainView->Owner().Destroy();
    Step();
  }
}

TEST_F(FightControls, TheFightButtonHandsTheBoardToTheSpeedToggle) {
  Start(9, 0);
  ShowInitialUi();
  EXPECT_TRUE(Reachable("fight"));
  EXPECT_FALSE(Reachable("speed"));

  ASSERT_TRUE(Tap("fight"));
  // The last entry of calls is the newest, so this shows that the tap reached the level and not
  // just the button.
  EXPECT_EQ(level->calls.back(), "fight");
  EXPECT_FALSE(Reachable("fight"));
  EXPECT_FALSE(Reachable("buy:G0"));
  EXPECT_TRUE(Reachable("speed"));

  // The button is a toggle: the first tap goes to the highest speed, the second back to the
  // lowest, and the label follows each time.
  ASSERT_TRUE(Tap("speed"));
  EXPECT_FLOAT_EQ(hub->GameSpeed(), hub->MAX_GAME_SPEED());
  EXPECT_TRUE(ShowsLabel("x2"));
  EXPECT_EQ(level->calls.back(), "speed");
  ASSERT_TRUE(Tap("speed"));
  EXPECT_TRUE(hub->IsMinSpeed());
  EXPECT_TRUE(ShowsLabel("x1"));

  level->state = State::Win;  // decided: its controls go
  Step();
  EXPECT_FALSE(Reachable("speed"));
}

TEST_F(FightControls, ASkipDecidesTheFightBeforeItAsWellAsDuringIt) {
  hub->SetSkipFunction(true);
  for (bool duringFight : {false, true}) {
    SCOPED_TRACE(duringFight ? "during the fight" : "before it");
    // The level outlives the view destroyed at the end of each round, so its state and its list of
    // calls are reset here; otherwise the second round would begin with what the first one's skip
    // left behind.
    level->state = State::DragItem;
    level->calls.clear();
    Profile().SetIsActiveChest(true);
    Start(9, 0);
    ShowInitialUi();
    if (duringFight) ASSERT_TRUE(Tap("fight"));
    ASSERT_TRUE(Tap("skip"));
    EXPECT_EQ(level->calls.back(), "skip");
    for (const char* gone : {"skip", "fight", "speed", "buy:G0", "storage"}) EXPECT_FALSE(Reachable(gone)) << gone;
    mainView->Owner().Destroy();
    Step();
  }
}

TEST_F(FightControls, TheFightButtonNeedsAHeroAndLeavesTheTutorialAlone) {
  Start(9, 0);
  level->emptyBoard = true;
  hud->ShowButtonsGroup(true);
  Step();
  EXPECT_FALSE(Reachable("fight"));
  EXPECT_TRUE(Reachable("buy:G0"));

  level->emptyBoard = false;
  level->tutorialFinished = false;  // the script shows it when it wants
  // Hiding the group first makes the next call a real change from hidden to shown, decided with
  // the tutorial flag now off. The board has a hero again, so only the tutorial can keep the
  // button away.
  hud->ShowButtonsGroup(false);
  hud->ShowButtonsGroup(true);
  Step();
  EXPECT_FALSE(Reachable("fight"));
  hud->ShowFightBtn();
  Step();
  EXPECT_TRUE(Reachable("fight"));
}

}  // namespace
}  // namespace ui_test
