// A full disk in the running game, through the driver's `disk` command: the
// win's save fails, the result says "Disk is Full" and play goes on; once there
// is room the next save lands, and a start from what is on disk (as after a
// kill, with no save at the quit) finds the progress.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "content/cards/cards_play.h"
#include "content/support/game_run.h"

namespace content_test {
namespace {

constexpr const char* kSaveFile = "profile.sav";

Json WaitFor(GameRun& run, double seconds, const std::function<bool(const Json&)>& done) {
  Json state = run.Do("state");
  for (double waited = 0; !done(state) && waited < seconds; waited += 0.25) state = run.Do("wait 0.25");
  return state;
}

TEST(DiskFull, TheResultSaysSoPlayGoesOnAndTheNextSaveWithRoomLands) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  run.Do("wait 3");
  const std::string saved = install.Read(kSaveFile);
  ASSERT_FALSE(saved.empty());

  EXPECT_FALSE(run.Do("disk full").contains("error"));
  // The first level as a new player wins it: buy the archer, move the swordsman up, fight.
  run.Do("tap buy:G1");
  run.Do("wait 1");
  run.Do("drag 3 13");
  run.Do("wait 1");
  run.Do("tap fight");
  Json state = WaitFor(run, 60, [](const Json& s) { return HasText(s, "Disk is Full"); });
  ASSERT_TRUE(HasText(state, "Disk is Full")) << state.dump();
  EXPECT_EQ(state["level"], 2) << "the win counts in the game even though it is not on disk";
  EXPECT_EQ(install.Read(kSaveFile), saved) << "a failed save leaves the old file whole";
  EXPECT_FALSE(std::filesystem::exists(install.Folder() / "profile.sav.partial"));

  // The message closes with its button, and the result takes the player on.
  state = WaitFor(run, 5, [](const Json& s) { return HasControl(s, "ok"); });
  ASSERT_TRUE(HasControl(state, "ok")) << state.dump();
  run.Do("tap ok");
  state = WaitFor(run, 10, [](const Json& s) { return !HasText(s, "Disk is Full") && HasControl(s, "decline"); });
  ASSERT_TRUE(HasControl(state, "decline")) << state.dump();
  run.Do("tap decline");  // the plain reward, with no ad
  state = WaitFor(run, 20, [](const Json& s) { return s["game"] == "RUNNING" && HasControl(s, "buy:G0"); });
  ASSERT_TRUE(HasControl(state, "buy:G0")) << state.dump();
  const int64_t gold = state["gold"];

  EXPECT_FALSE(run.Do("disk room").contains("error"));
  run.Do("tap buy:G0");  // a purchase saves
  run.Do("wait 1");
  EXPECT_NE(install.Read(kSaveFile), saved) << "the save after the room came landed";

  // What is on disk now, in a folder of its own, started as if the game had been killed.
  Install copy;
  for (const auto& file : std::filesystem::directory_iterator(install.Folder()))
    if (file.is_regular_file())
      std::filesystem::copy_file(file.path(), copy.Folder() / file.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  GameRun after(copy);
  ASSERT_TRUE(after.WaitForStart());
  state = after.Do("wait 1");
  EXPECT_EQ(state["level"], 2);
  // Level 2 is a tutorial, which replays from its start: its gold is the level's own.
  EXPECT_EQ(state["gold"].get<int64_t>(), gold);
  after.Do("quit");
  run.Do("quit");
}

}  // namespace
}  // namespace content_test
