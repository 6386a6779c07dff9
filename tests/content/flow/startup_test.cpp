// The real start-up, played through the driver: it ends in a running level.
#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "core/flow/game.h"

namespace content_test {
namespace {

TEST(StartUp, ReachesARunningLevelWithTheServicesTheDatabaseAndTheProfile) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  Json state = run.Do("wait 2");
  EXPECT_EQ(state["game"], "RUNNING");
  EXPECT_EQ(state["level"], 1);
  EXPECT_FALSE(state["phase"].is_null());
  EXPECT_FALSE(state["gold"].is_null());
  EXPECT_EQ(state["bonus"], false);
  EXPECT_TRUE(run.Hub().HasDatabase());
  ASSERT_NE(run.Find<Game>(), nullptr);
  EXPECT_EQ(run.Find<Game>()->CurrentLevelIndex(), 0);
}

}  // namespace
}  // namespace content_test
