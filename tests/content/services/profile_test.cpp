// The player's profile in the running game: written on pause and on quit, read
// back at the next start, and a damaged file never stops the game.
#include <gtest/gtest.h>

#include "content/support/game_run.h"

namespace content_test {
namespace {

constexpr int kGold = 777;
constexpr int kPastTheLessons = 4;  // a level index

/// Gives the player `kGold` past the lessons (which set the gold they teach
/// with) and ends the run as `ending` says.
void EarnAndLeave(Install& install, const char* ending) {
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  run.Hub().GetUserProfile().SetCurrentLevel(kPastTheLessons);
  run.Hub().GetUserProfile().SetInGameCurrency(kGold);
  if (ending) run.Do(ending);
}

TEST(Profile, TheGoldSurvivesAQuitOrAKillAfterAPause) {
  struct Case {
    const char* name;
    const char* ending;  // the last command before the run goes; null: killed while running
    bool kept;
  };
  const Case cases[] = {
      {"quit", "quit", true},
      {"paused, then killed", "away 1", true},
      {"killed while running", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install install;
    EarnAndLeave(install, c.ending);
    GameRun again(install);
    ASSERT_TRUE(again.WaitForStart());
    const Json state = again.Do("state");
    ASSERT_TRUE(state["gold"].is_number());
    EXPECT_EQ(state["gold"] == kGold, c.kept) << state["gold"];
  }
}

TEST(Profile, ADamagedPreferencesFileOrSaveDoesNotStopTheGame) {
  struct Case {
    const char* name;
    std::vector<const char*> damaged;
    bool goldKept;
  };
  const Case cases[] = {
      {"preferences", {"preferences.json"}, true},
      {"the save", {"profile.sav"}, false},  // its backup, one save older, takes over
      {"the save and its backup", {"profile.sav", "profile.bak.sav"}, false},
      {"everything", {"preferences.json", "profile.sav", "profile.bak.sav"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install install;
    EarnAndLeave(install, "quit");
    for (const char* file : c.damaged) {
      ASSERT_FALSE(install.Read(file).empty()) << file;
      install.Write(file, "\x7f{ not what was written \x01\x02");
    }
    GameRun again(install);
    ASSERT_TRUE(again.WaitForStart());
    const Json state = again.Do("wait 0.5");
    EXPECT_TRUE(GameIsUp(state));
    ASSERT_TRUE(state["gold"].is_number());
    EXPECT_EQ(state["gold"] == kGold, c.goldKept) << state["gold"];
    // The game goes on saving.
    again.Hub().GetUserProfile().SetCurrentLevel(kPastTheLessons);
    again.Hub().GetUserProfile().SetInGameCurrency(kGold + 1);
    again.Do("quit");
    GameRun third(install);
    ASSERT_TRUE(third.WaitForStart());
    EXPECT_EQ(third.Do("state")["gold"], kGold + 1);
  }
}

}  // namespace
}  // namespace content_test
