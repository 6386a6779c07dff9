// The whole game as a player meets it, played by taps and drags through the
// developer's driver: the two tutorial levels, playing on, losing and retrying,
// the storage strip, the multiplier wheel, and quitting and coming back.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "platform/desktop/sdk/house_ads.h"

namespace content_test {
namespace {

constexpr double kStep = 0.25;     // seconds of frames between two looks
constexpr double kMaxFight = 120;  // seconds a fight may take before the test gives up
constexpr double kMaxLoad = 20;    // seconds a level load may take
constexpr const char* kStorageFromStart = R"({"StorageLevel": 1, "SkipFunction": true})";

using Check = std::function<bool(const Json&)>;

/// Runs frames until `done` holds; the state then, or the last one seen with "timeout" set.
Json Until(GameRun& run, const Check& done, double seconds) {
  Json state = run.Do("state");
  for (double waited = 0; !done(state) && waited < seconds; waited += kStep) state = run.Do("wait 0.25");
  if (!done(state)) state["timeout"] = true;
  return state;
}

bool Playable(const Json& state, int level) {
  return state["game"] == "RUNNING" && state["phase"] == "DragItem" && state["level"] == level;
}

/// Waits until level `level` lets the player act.
Json UntilPlayable(GameRun& run, int level) {
  return Until(run, [level](const Json& s) { return Playable(s, level); }, kMaxLoad);
}

/// Waits until the result view offers its buttons.
Json UntilResult(GameRun& run) {
  return Until(run, [](const Json& s) { return s["game"] == "RESULT" && HasControl(s, "decline"); }, kMaxFight);
}

/// Carries out a command that must succeed.
Json Must(GameRun& run, const std::string& command) {
  Json state = run.Do(command);
  EXPECT_FALSE(state.contains("error")) << command << ": " << state["error"];
  return state;
}

bool HasLabel(const Json& state, const std::string& text) {
  const auto& labels = state["labels"];
  return std::find(labels.begin(), labels.end(), text) != labels.end();
}

/// The first level's tutorial: buy the archer, move the swordsman forward, fight.
void PlayFirstLevel(GameRun& run) {
  Json state = UntilPlayable(run, 1);
  ASSERT_FALSE(state.contains("timeout"));
  state = Until(run, [](const Json& s) { return HasControl(s, "buy:G1"); }, 2);
  EXPECT_EQ(state["ours"], "M0|3");
  EXPECT_EQ(state["gold"], 100);
  EXPECT_TRUE(HasLabel(state, "100")) << "the buy button shows its price";
  EXPECT_FALSE(HasControl(state, "buy:G0"));
  EXPECT_FALSE(HasControl(state, "fight")) << "the fight waits for the script";

  // Until the purchase is made the swordsman stays where he is.
  state = Must(run, "drag 3 13");
  EXPECT_EQ(state["ours"], "M0|3");

  Must(run, "tap buy:G1");
  state = run.Do("wait 1");
  EXPECT_EQ(state["gold"], 0);
  EXPECT_EQ(state["ours"], "M0|3_R0|2") << "the tutorial's archer stands beside the swordsman";
  EXPECT_FALSE(HasControl(state, "buy:G1"));
  EXPECT_FALSE(HasControl(state, "fight"));

  Must(run, "drag 3 13");
  state = run.Do("wait 0.5");
  EXPECT_EQ(state["ours"], "R0|2_M0|13");
  ASSERT_TRUE(HasControl(state, "fight"));
  Must(run, "tap fight");
  EXPECT_EQ(run.Do("state")["phase"], "Fighting");

  state = UntilResult(run);
  ASSERT_FALSE(state.contains("timeout"));
  EXPECT_EQ(state["phase"], "Win");
  EXPECT_EQ(state["level"], 2);
  // The win reward and the gold the hits paid.
  EXPECT_GT(state["gold"], 50);
  EXPECT_TRUE(HasLabel(state, "+" + std::to_string(state["gold"].get<int>()) + " ")) << state["labels"];
}

/// The second level's tutorial: buy a swordsman and merge the two.
void PlaySecondLevel(GameRun& run) {
  Json state = UntilPlayable(run, 2);
  ASSERT_FALSE(state.contains("timeout"));
  state = Until(run, [](const Json& s) { return HasControl(s, "buy:G0"); }, 2);
  EXPECT_EQ(state["ours"], "R0|1_M0|13");
  EXPECT_EQ(state["gold"], 260);
  EXPECT_FALSE(HasControl(state, "buy:G1"));

  Must(run, "tap buy:G0");
  state = run.Do("wait 1");
  EXPECT_EQ(state["ours"], "R0|1_M0|13_M0|15");
  EXPECT_EQ(state["gold"], 160);
  Must(run, "drag 13 15");
  state = run.Do("wait 1");
  EXPECT_EQ(state["ours"], "R0|1_M1|15") << "the two swordsmen merged";
  ASSERT_TRUE(HasControl(state, "fight"));
  Must(run, "tap fight");

  state = UntilResult(run);
  ASSERT_FALSE(state.contains("timeout"));
  EXPECT_EQ(state["phase"], "Win");
  EXPECT_EQ(state["level"], 3);
}

/// Both tutorial levels, declining the wheel each time: level 3 waits.
void PlayTutorials(GameRun& run) {
  PlayFirstLevel(run);
  Must(run, "tap decline");
  PlaySecondLevel(run);
  Must(run, "tap decline");
  ASSERT_FALSE(UntilPlayable(run, 3).contains("timeout"));
}

TEST(WholeGame, ANewPlayerIsLedThroughBothTutorialsAndMultipliesTheRewardOnTheWheel) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  PlayFirstLevel(run);
  Must(run, "tap decline");
  PlaySecondLevel(run);

  // The wheel: an ad stops it, and the extra gold is the earned gold times the
  // multiplier under the pointer, less the gold already paid.
  const Json result = run.Do("state");
  const int before = result["gold"];
  int earned = 0;
  for (const auto& label : result["labels"]) {
    const std::string text = label;
    if (text.starts_with("+")) earned = std::stoi(text.substr(1));
  }
  ASSERT_GT(earned, 0);
  Must(run, "ads fill");
  Must(run, "tap watch");
  Json state = Until(run, [](const Json& s) { return HasControl(s, "ad:close"); }, 60);
  ASSERT_FALSE(state.contains("timeout"));
  Must(run, "wait " + std::to_string(platform::HouseAdNetwork::kRewardedSeconds +
                                     1));  // a rewarded card pays once it has run
  Must(run, "tap ad:close");
  state = UntilPlayable(run, 3);
  ASSERT_FALSE(state.contains("timeout")) << state.dump();
  const int extra = state["gold"].get<int>() - before;
  EXPECT_EQ(extra % earned, 0) << "paid " << extra << " on " << earned;
  EXPECT_GE(extra / earned, 1);
  EXPECT_LE(extra / earned, 4);
  EXPECT_TRUE(HasControl(state, "buy:G0") && HasControl(state, "buy:G1")) << "the shop is open from level 3";
}

TEST(WholeGame, ALostLevelIsRetriedAStoredHeroOutlivesARestartAndComesBack) {
  Install install;
  install.SetRemoteConfig(kStorageFromStart);
  Json kept;
  {
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    PlayTutorials(run);
    if (testing::Test::HasFatalFailure()) return;

    // The swordsman goes into storage: the archer fights alone, and loses.
    Json state = Until(run, [](const Json& s) { return HasControl(s, "storage"); }, 2);
    ASSERT_TRUE(HasControl(state, "storage"));
    state = Must(run, "drag 15 storage");
    EXPECT_EQ(state["ours"], "R0|1");
    EXPECT_EQ(state["storage"], Json::array({"M1"}));
    // The strip stays open over the shop and the fight until its box closes it.
    EXPECT_TRUE(HasControl(state, "slot:1"));
    EXPECT_FALSE(HasControl(state, "fight"));
    Must(run, "tap storage");
    Must(run, "tap fight");
    state = UntilResult(run);
    ASSERT_FALSE(state.contains("timeout"));
    EXPECT_EQ(state["phase"], "Lose");
    EXPECT_EQ(state["level"], 3);
    const Json wheel = state;
    Must(run, "tap decline");

    // The same level again, as it was left.
    state = UntilPlayable(run, 3);
    ASSERT_FALSE(state.contains("timeout"));
    EXPECT_EQ(state["ours"], "R0|1");
    EXPECT_EQ(state["storage"], Json::array({"M1"}));
    EXPECT_EQ(state["gold"], wheel["gold"]) << "declining pays nothing";
    kept = run.Do("wait 1");
    Must(run, "quit");
  }

  GameRun again(install);
  ASSERT_TRUE(again.WaitForStart());
  Json state = UntilPlayable(again, 3);
  ASSERT_FALSE(state.contains("timeout"));
  for (const char* field : {"level", "gold", "ours", "storage"}) EXPECT_EQ(state[field], kept[field]) << field;

  // Taken back from the strip onto a free seat.
  if (!HasControl(again.Do("state"), "slot:1")) Must(again, "tap storage");
  state = Until(again, [](const Json& s) { return HasControl(s, "slot:1"); }, 2);
  ASSERT_TRUE(HasControl(state, "slot:1")) << "the strip opens from its box";
  Must(again, "tap slot:1");
  state = again.Do("wait 1");
  EXPECT_EQ(state["storage"], Json::array());
  EXPECT_NE(state["ours"].get<std::string>().find("M1|"), std::string::npos) << state["ours"];

  // The skip button stands beside the fight, and decides it at once.
  Must(again, "tap storage");
  Must(again, "tap fight");
  state = Until(again, [](const Json& s) { return HasControl(s, "skip"); }, 2);
  ASSERT_TRUE(HasControl(state, "skip"));
  Must(again, "tap skip");
  state = again.Do("wait 0.1");
  EXPECT_TRUE(state["phase"] == "Win" || state["phase"] == "Lose") << state["phase"];
}

}  // namespace
}  // namespace content_test
