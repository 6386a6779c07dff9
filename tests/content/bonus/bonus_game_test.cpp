// The bonus level and the fairy in the running game, played by taps with the
// clock moved: a bonus fight won, lost and run out of time, each paying what
// it earned and leading back to the main level and the wait for the next one;
// the three fairies and their gold; and ads that fail leaving all usable.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "battle/bonus/bonus_level.h"
#include "battle/bonus/bonus_time.h"
#include "battle/bonus/fairy.h"
#include "content/support/game_run.h"
#include "core/flow/game.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "ui/bonus/fairy_popup.h"

namespace content_test {
namespace {

// The profile level from which the bonus button shows, moved within the level
// table, so that the main level after a bonus level loads as a restart.
constexpr int kBonusOpens = 10;
constexpr double kStep = 0.25;  // seconds of one poll

bool HasLabel(const Json& state, std::string_view text) {
  for (const Json& label : state["labels"])
    if (label.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

bool HasPopup(const Json& state, std::string_view name) {
  for (const Json& popup : state["popups"])
    if (popup == name) return true;
  return false;
}

/// Frames run until `done` holds of the state, at most `seconds`; the last state.
template <class Done>
Json WaitFor(GameRun& run, double seconds, Done done) {
  Json state = run.Do("state");
  for (double waited = 0; !done(state) && waited < seconds; waited += kStep)
    state = run.Do("wait " + std::to_string(kStep));
  return state;
}

/// A player at `level` (an index) with `formation` on the board and `gold`,
/// saved; later runs start from there.
void Prepare(Install& install, int level, const std::string& formation, int gold = 500) {
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  UserProfile& profile = run.Hub().GetUserProfile();
  profile.SetCurrentLevel(level);
  profile.SetAlliesFormations(formation);
  profile.SetInGameCurrency(gold);
  // Heroes bought before: the boss's health follows their next prices.
  profile.PurchaseGroup("G0", 4);
  profile.PurchaseGroup("G1", 4);
  run.Hub().SaveUserProfile();
  run.Do("quit");
}

Json LastEvent(const Install& install, std::string_view name) {
  Json last;
  for (const Json& event : install.Events())
    if (event["name"] == name) last = event;
  return last;
}

TEST(BonusGame, AFightWonLostOrOutOfTimePaysWhatItEarnedAndLeadsBackToTheWait) {
  struct Case {
    const char* name;
    const char* params;     // the game parameters of the remote configuration
    const char* formation;  // the player's board
    const char* reason;     // the end reported
    const char* alert;
    bool advances;  // the next bonus level is the next row
  };
  const Case cases[] = {
      {"won", R"({"CoefficientBossHP": 2, "CoefficientBossATK": 0.1})", "M6|1_M6|6_M6|11", "win", "YOU WIN", true},
      {"lost", R"({"CoefficientBossHP": 1000, "CoefficientBossATK": 1000})", "M0|1", "lose", "DEFEATED!", false},
      {"out of time", R"({"CoefficientBossHP": 100000, "CoefficientBossATK": 0, "BonusTimer": 4})", "R0|1", "timeout",
       "TIMEOUT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install install;
    std::string params = c.params;
    params.insert(1, R"("BonusLevel": )" + std::to_string(kBonusOpens) + ", ");
    install.SetRemoteConfig(R"({"GameParams": )" + params + "}");
    Prepare(install, kBonusOpens, c.formation);
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    CloseDailyReward(run);
    Json state = WaitFor(run, 5, [](const Json& s) { return HasControl(s, "bonus"); });
    ASSERT_TRUE(HasControl(state, "bonus"));
    const int goldBefore = state["gold"];

    state = run.Do("tap bonus");
    state = WaitFor(run, 10, [](const Json& s) { return s["bonus"] == true && HasPopup(s, "BonusWarning"); });
    ASSERT_TRUE(HasPopup(state, "BonusWarning"));
    EXPECT_TRUE(HasLabel(state, "Storm Bear"));
    EXPECT_FALSE(HasControl(state, "skip"));
    run.Do("wait 0.5");
    run.Do("tap anywhere");
    state = WaitFor(run, 5, [](const Json& s) { return HasControl(s, "fight"); });
    ASSERT_TRUE(HasControl(state, "fight"));
    EXPECT_FALSE(HasControl(state, "skip"));
    auto* level = run.Find<Quorbel::BonusLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_GE(level->BossHp(), 1);
    const double fightAt = Quorbel::NowInSeconds(run.World());

    run.Do("tap fight");
    state = WaitFor(run, 60, [&](const Json& s) { return HasLabel(s, c.alert); });
    EXPECT_TRUE(HasLabel(state, c.alert));
    EXPECT_FALSE(HasControl(state, "skip"));
    state = WaitFor(run, 10, [](const Json& s) { return HasPopup(s, "BonusReward"); });
    ASSERT_TRUE(HasPopup(state, "BonusReward"));
    state = run.Do("wait 0.5");
    const Json finish = LastEvent(install, "bonus_finish");
    ASSERT_FALSE(finish.is_null());
    EXPECT_EQ(finish["params"]["end_reason"], c.reason);
    const int earned = finish["params"]["gold_earn"];
    EXPECT_TRUE(HasLabel(state, "+" + std::to_string(earned)));
    // The fight paid hit by hit; the popup only shows it.
    EXPECT_EQ(state["gold"].get<int>(), goldBefore + earned);
    EXPECT_EQ(run.Hub().BonusLevel(), c.advances ? 1 : 0);
    EXPECT_NEAR(run.Hub().GetUserProfile().NextBonusTimer(), fightAt + 3600, 2);

    // An ad that is not there pays nothing and leaves both buttons usable.
    run.Do("ads none");
    run.Do("tap watch");
    state = WaitFor(run, 3, [](const Json& s) { return HasControl(s, "ok"); });
    ASSERT_TRUE(HasControl(state, "ok"));
    run.Do("tap ok");
    state = run.Do("wait 0.5");
    EXPECT_EQ(state["gold"].get<int>(), goldBefore + earned);
    EXPECT_TRUE(HasControl(state, "watch") && HasControl(state, "collect"));
    // A won fight's gold is doubled by a watched ad; the others are collected as they are.
    int paid = earned;
    if (c.advances) {
      run.Do("ads fill");
      run.Do("tap watch");
      run.Do("wait 3.2");
      run.Do("tap ad:close");
      paid = 2 * earned;
    } else {
      run.Do("tap collect");
    }
    state = WaitFor(run, 10, [](const Json& s) { return s["bonus"] == false && HasControl(s, "fight"); });
    EXPECT_EQ(state["bonus"], false);
    EXPECT_EQ(state["gold"].get<int>(), goldBefore + paid);
    // Back from a bonus level with no loss in a row, the fairy is the epic one.
    auto* main = run.Find<Quorbel::Level>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsEpicDragon());
    // The wait: a countdown in the bonus button's place, until an hour has gone by.
    EXPECT_FALSE(HasControl(state, "bonus"));
    EXPECT_TRUE(HasLabel(state, "59:"));  // under a minute since the fight began
    state = run.Do("away 61");
    // Coming back may bring an ad first.
    if (!state["ad"].is_null()) run.Do("tap ad:close");
    state = WaitFor(run, 3, [](const Json& s) { return HasControl(s, "bonus"); });
    EXPECT_TRUE(HasControl(state, "bonus"));
  }
}

// A hero dragged while the bonus level loads, its save still waiting when the
// main scene is torn down (children first): the saved board stays whole, and
// the bonus level fights with it.
TEST(BonusGame, AHeroDraggedAsTheBonusLevelLoadsLeavesTheBoardWhole) {
  Install install;
  install.SetRemoteConfig(R"({"GameParams": {"BonusLevel": )" + std::to_string(kBonusOpens) + "}}");
  Prepare(install, kBonusOpens, "M6|1_M6|6_M0|11");
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  CloseDailyReward(run);
  Json state = WaitFor(run, 5, [](const Json& s) { return HasControl(s, "bonus"); });
  ASSERT_TRUE(HasControl(state, "bonus"));
  run.Do("tap bonus");
  run.Do("drag 1 2");
  state = WaitFor(run, 10, [](const Json& s) { return s["bonus"] == true && HasPopup(s, "BonusWarning"); });
  ASSERT_EQ(state["bonus"], true);
  const std::string fought = LastEvent(install, "bonus_start")["params"]["formation"];
  EXPECT_EQ(fought.size(), std::string("M6|1_M6|6_M0|11").size()) << fought;
  EXPECT_EQ(run.Hub().GetUserProfile().AlliesFormations(), fought);
}

/// The fairy's look as the scene shows it.
std::string FairyLook(GameRun& run) {
  const auto* level = run.Find<Quorbel::Level>();
  const Quorbel::Fairy* fairy = level ? level->fairy.Get() : nullptr;
  if (!fairy) return "none";
  if (fairy->epicDragon && fairy->epicDragon->ActiveSelf()) return "epic";
  if (fairy->goldenDragon && fairy->goldenDragon->ActiveSelf()) return "golden";
  if (fairy->silverDragon && fairy->silverDragon->ActiveSelf()) return "silver";
  return "none";
}

/// Loses the level's fight and takes the retry from the result view.
void LoseOnce(GameRun& run) {
  Json state = WaitFor(run, 10, [](const Json& s) { return HasControl(s, "fight"); });
  ASSERT_TRUE(HasControl(state, "fight"));
  run.Do("tap fight");
  state = WaitFor(run, 60, [](const Json& s) { return HasControl(s, "decline"); });
  ASSERT_TRUE(HasControl(state, "decline"));
  run.Do("tap decline");
  WaitFor(run, 10, [](const Json& s) { return s["phase"] == "DragItem"; });
}

TEST(BonusGame, TheFairyComesSilverGoldenOrEpicAndPaysOnlyForAWatchedAd) {
  struct Case {
    const char* look;
    int losses;  // in a row before the load
    int coefficient;
  };
  // Next prices of both groups: 4 of each bought.
  const Case cases[] = {{"silver", 0, 4}, {"golden", 1, 8}, {"epic", 3, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    Install install;
    Prepare(install, 5, "M0|1");
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    CloseDailyReward(run);
    for (int i = 0; i < c.losses; ++i) LoseOnce(run);
    Json state = WaitFor(run, 12, [](const Json& s) { return HasControl(s, "fairy"); });
    ASSERT_TRUE(HasControl(state, "fairy"));
    EXPECT_EQ(FairyLook(run), c.look);
    const int gold = state["gold"];

    run.Do("tap fairy");
    state = WaitFor(run, 3, [](const Json& s) { return HasControl(s, "watch"); });
    ASSERT_TRUE(HasControl(state, "watch"));
    EXPECT_FALSE(HasControl(state, "fairy"));  // hidden while its popup is up
    auto* popup = run.Find<Quorbel::FairyPopup>();
    ASSERT_NE(popup, nullptr);
    auto* manager = ConfigManagerBase::Instance(run.World());
    ASSERT_NE(manager, nullptr);
    const auto prices = manager->GetConfig<Tervalo::GameFramework::PurchaseCollection>();
    ASSERT_NE(prices, nullptr);
    const int offer = (prices->GetPrice(4) + prices->GetPrice(4)) * c.coefficient;
    EXPECT_EQ(popup->Gold(), offer);
    EXPECT_TRUE(HasLabel(state, "+" + std::to_string(offer)));
    EXPECT_EQ(LastEvent(install, "tap_fairy")["params"]["reward_ads_where"], std::string("fairy_reward_") + c.look);

    // An ad that is not there, fails to show or is closed early pays nothing
    // and leaves the buttons usable.
    for (const char* ads : {"none", "fail", "fill"}) {
      SCOPED_TRACE(ads);
      run.Do(std::string("ads ") + ads);
      run.Do("tap watch");
      state = run.Do("wait 0.5");
      if (!state["ad"].is_null()) state = run.Do("tap ad:close");  // before the reward is earned
      state = WaitFor(run, 4, [](const Json& s) { return HasControl(s, "ok"); });
      if (HasControl(state, "ok")) run.Do("tap ok");
      state = run.Do("wait 0.5");
      EXPECT_EQ(state["gold"], gold);
      EXPECT_TRUE(HasControl(state, "watch"));
      EXPECT_FALSE(popup->IsLocked());
    }

    // A watched ad pays the whole offer at once; the popup then goes with the fairy.
    run.Do("ads fill");
    run.Do("tap watch");
    run.Do("wait 3.2");
    run.Do("tap ad:close");
    state = WaitFor(run, 6, [](const Json& s) { return !HasControl(s, "watch"); });
    EXPECT_EQ(state["gold"], gold + offer);
    state = run.Do("wait 1");
    EXPECT_FALSE(HasControl(state, "fairy"));
    EXPECT_EQ(state["gold"], gold + offer);
  }
}

TEST(BonusGame, NoFairyFliesBeforeItsLevel) {
  Install install;
  Prepare(install, 4, "M0|1");
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  CloseDailyReward(run);
  const Json state = WaitFor(run, 12, [](const Json& s) { return HasControl(s, "fairy"); });
  EXPECT_FALSE(HasControl(state, "fairy"));
  const auto* level = run.Find<Quorbel::Level>();
  ASSERT_TRUE(level && level->fairy);
  EXPECT_FALSE(level->fairy->IsInitialized());
}

TEST(BonusGame, AWatchedAdPaysTheFairysGoldEvenWhenItsPopupHasGoneMeanwhile) {
  Install install;
  Prepare(install, 5, "M0|1");
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  CloseDailyReward(run);
  Json state = WaitFor(run, 12, [](const Json& s) { return HasControl(s, "fairy"); });
  const int gold = state["gold"];
  run.Do("tap fairy");
  WaitFor(run, 3, [](const Json& s) { return HasControl(s, "watch"); });
  auto* popup = run.Find<Quorbel::FairyPopup>();
  ASSERT_NE(popup, nullptr);
  const int offer = popup->Gold();
  run.Do("ads fill");
  state = run.Do("tap watch");
  state = run.Do("wait 0.2");
  ASSERT_EQ(state["ad"], "rewarded");
  // The popup goes while the ad plays.
  popup->Owner().Destroy();
  run.Do("wait 3.2");
  run.Do("tap ad:close");
  state = run.Do("wait 2");
  EXPECT_EQ(state["gold"], gold + offer);
  EXPECT_TRUE(state["popups"].empty());
  EXPECT_FALSE(HasControl(state, "fairy"));
  EXPECT_EQ(LastEvent(install, "reward_ads_success")["params"]["reward_ads_where"], "fairy_reward_silver");
}

}  // namespace
}  // namespace content_test
