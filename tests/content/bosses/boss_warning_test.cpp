// A boss level opens with its warning, naming the boss, and a tap goes on.
#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "core/profile/user_profile.h"

namespace content_test {
namespace {

TEST(BossWarning, ABossLevelNamesItsBossUntilATap) {
  Install install;
  {
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    run.Hub().GetUserProfile().SetCurrentLevel(9);  // level 10: the gorilla
    run.Hub().SaveUserProfile();
    run.Do("quit");
  }
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  Json state = run.Do("wait 1");
  for (int i = 0; i < 20 && !HasControl(state, "anywhere"); ++i) state = run.Do("wait 0.25");
  ASSERT_EQ(state["popups"], Json::array({"BossWarning"}));
  const auto labels = state["labels"];
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Stone Gorilla"), labels.end()) << labels.dump();
  if (const char* shots = std::getenv("QUORBEL_BOSS_SHOTS")) run.Do(std::string("shot ") + shots + "/warning.png");
  run.Do("tap anywhere");
  CloseDailyReward(run);  // the day's reward waits behind the warning
  state = run.Do("wait 1");
  EXPECT_EQ(state["popups"], Json::array());
  EXPECT_TRUE(HasControl(state, "fight"));
}

}  // namespace
}  // namespace content_test
