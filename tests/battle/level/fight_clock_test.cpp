// The fight's clock: faster at the fast speed, and held while a spawn waits for
// its template.
#include <gtest/gtest.h>

#include "battle/battle_world.h"

using namespace battle_test;

TEST(FightClock, TheFightWaitsWhileASpawnWaitsForItsTemplate) {
  BattleWorld w;
  w.Place("M0|13", "M0|3");
  w.Level().StartFight();
  w.Frames(5);
  const double before = w.Level().FightTime();
  EXPECT_GT(before, 0.0);
  w.Pool().Preload("VFXSlash3");
  ASSERT_TRUE(w.Pool().IsLoading());
  w.World().Step(1.0f / 60.0f);
  EXPECT_EQ(w.Level().FightTime(), before);
  ASSERT_TRUE(w.RunUntil([&] { return !w.Pool().IsLoading(); }, 30));
  w.Frames(2);
  EXPECT_GT(w.Level().FightTime(), before);
}

TEST(FightClock, AFasterGameTakesMoreStepsPerPhysicsStep) {
  for (bool fast : {false, true}) {
    BattleWorld w;
    if (fast) w.Hub().ToggleSpeed();
    w.Place("M5|13", "M5|3");
    w.Frames(5);  // the heroes' effects come in
    w.Level().StartFight();
    for (int step = 0; step < 50; ++step) w.World().Step(engine::Time::kFixedStep);  // one second of frames
    EXPECT_NEAR(w.Level().FightTime(), fast ? 2.5 : 1.5, 0.011);
  }
}
