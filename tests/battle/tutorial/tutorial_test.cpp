// The tutorial runner reading its scripts, and the two packaged scripts played
// to their end by the taps they ask for.
#include <gtest/gtest.h>

#include "battle/level/level_play.h"
#include "battle/tutorial/tutorial_system.h"

using namespace battle_test;
using Quorbel::Level;
using Quorbel::TutorialSystem;

TEST(TutorialScript, ReadsItsLinesAsTheirArgumentsSay) {
  BattleOptions first;
  first.levelIndex = 0;
  BattleWorld w(first);
  Level& level = w.Level();
  const struct {
    const char* script;
    size_t queued;             // commands read
    std::pair<int, int> free;  // the one seat that may be dragged, or (-1, -1) for none
  } cases[] = {
      {"LockDrag true", 1, {-1, -1}},
      {"LockDrag false 2 0", 1, {2, 0}},
      {"LockDrag true\r", 1, {0, 0}},                                             // a carriage return is not "true"
      {"\n\nLockDrag false 1 2\n\n", 1, {1, 2}},                                  // empty lines are skipped
      {"LockDrag false 3 1\nHighLightBoard true x 0\nLockDrag true", 1, {3, 1}},  // reading stops at a bad row
      {"LockDrag false 4 2\nJump 3\nLockDrag true", 1, {4, 2}},                   // and at a word that names nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    level.LockDrag(false, 0, 0);
    TutorialSystem runner(&level);
    runner.InitTutorial(c.script);
    EXPECT_EQ(runner.Remaining(), c.queued);
    runner.UpdateTutorial(0);
    EXPECT_TRUE(runner.IsFinish());
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 3; ++col)
        EXPECT_EQ(level.IsLockDrag(r, col), std::make_pair(r, col) != c.free) << r << "," << col;
  }
}

TEST(TutorialScript, WaitsRunOnTheFrameClockAndForActionsSentAfterTheyBegin) {
  BattleWorld w;
  TutorialSystem runner(&w.Level());
  runner.InitTutorial("Wait 100\nWaitAction drag_end\nWaitAction drag_end\nWait abc");
  w.Level().TriggerDragEnd();  // before its command: missed
  runner.UpdateTutorial(0);
  EXPECT_EQ(runner.Remaining(), 4u);
  w.Frames(8);  // 0.13 s
  runner.UpdateTutorial(0);
  EXPECT_EQ(runner.Remaining(), 3u);
  w.Level().TriggerAction("drag_start");
  w.Level().TriggerDragEnd();
  runner.UpdateTutorial(0);
  EXPECT_EQ(runner.Remaining(), 2u) << "each wait needs its own action";
  w.Level().TriggerDragEnd();
  runner.UpdateTutorial(0);
  EXPECT_TRUE(runner.IsFinish()) << "a wait of no number waits 0 ms";
}

TEST(Tutorials, TheFirstTeachesBuyingAndMovingAndCannotBeLost) {
  PlayedLevel p(0, Row("", "M0|8"));
  Level& level = p.w.Level();
  ASSERT_TRUE(level.IsTutorialRunning());
  EXPECT_EQ(p.w.Ours().GetBoardHeroFormation(), "M0|3");
  ASSERT_FALSE(p.view.boosters.empty());
  EXPECT_EQ(p.view.boosters.back(), "G1");
  EXPECT_EQ(p.view.hands.back(), "BtnBuy");
  EXPECT_FALSE(p.view.fightShown);
  EXPECT_TRUE(level.IsLockDrag(2, 0)) << "no drag before the purchase";

  p.Buy("G1");
  p.w.Frames(2);
  EXPECT_FALSE(level.IsLockDrag(2, 0));
  EXPECT_TRUE(level.IsLockDrag(1, 0));
  ASSERT_TRUE(p.w.RunUntil([&] { return level.PendingPlacements() == 0; }, 600));
  EXPECT_EQ(p.w.HeroOn(p.w.Ours(), 2)->ID(), "R0") << "the tutorial's seat";

  p.Drag(3, 13);
  p.w.Frames(2);
  EXPECT_FALSE(level.IsTutorialRunning());
  EXPECT_TRUE(p.view.fightShown);
  EXPECT_EQ(p.view.hands.back(), "BtnFight");
  ASSERT_TRUE(p.w.Fight());
  EXPECT_TRUE(*p.w.Flow().outcome);
}

TEST(Tutorials, TheSecondTeachesMergingAndCannotBeLost) {
  PlayedLevel p(1, Row("", "M0|7_M0|9"));
  Level& level = p.w.Level();
  ASSERT_TRUE(level.IsTutorialRunning());
  EXPECT_EQ(p.w.Ours().GetBoardHeroFormation(), "R0|1_M0|13");
  EXPECT_GE(p.w.Hub().GetUserProfile().InGameCurrency(), 260);
  ASSERT_FALSE(p.view.boosters.empty());
  EXPECT_EQ(p.view.boosters.back(), "G0");
  EXPECT_TRUE(level.IsLockDrag(2, 2));

  p.Buy("G0");
  ASSERT_TRUE(p.w.RunUntil([&] { return level.PendingPlacements() == 0; }, 600));
  // The drag step waits for the bought hero to stand, so that both heroes can be lit.
  ASSERT_TRUE(p.w.RunUntil([&] { return !level.IsLockDrag(2, 2); }, 60));
  EXPECT_EQ(p.w.HeroOn(p.w.Ours(), 15)->ID(), "M0");

  p.Drag(13, 15);
  p.w.Frames(2);
  EXPECT_EQ(p.w.HeroOn(p.w.Ours(), 15)->ID(), "M1");
  EXPECT_FALSE(level.IsTutorialRunning());
  EXPECT_TRUE(p.view.fightShown);
  ASSERT_TRUE(p.w.Fight());
  EXPECT_TRUE(*p.w.Flow().outcome);
}
