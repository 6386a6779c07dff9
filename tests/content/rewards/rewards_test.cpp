// The rewards in the running game, by taps and with the clock moved.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/support/game_run.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/offline_reward_system.h"
#include "engine/views/popup.h"
#include "ui/rewards/reward_popup.h"

namespace content_test {
namespace {

constexpr int kMaxTaps = 40;

/// Taps the chest popup on until it has closed.
Json OpenChest(GameRun& game) {
  Json state = game.Do("wait 1");
  for (int tap = 0; tap < kMaxTaps && HasControl(state, "anywhere"); ++tap) {
    game.Do("tap anywhere");
    state = game.Do("wait 1.5");
  }
  return game.Do("wait 1");
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Rewards, EightDailyChestsWithAMissedDayAndTheWrap) {
  Install install;
  install.SetRemoteConfig(R"({"DailyRewardLevel": 1})");
  GameRun game(install);
  ASSERT_TRUE(game.WaitForStart());
  Json state = game.Do("wait 1");
  ASSERT_TRUE(HasControl(state, "day:1")) << state.dump();
  auto* daily = game.Find<Quorbel::Rewards::DailyReward>();
  ASSERT_NE(daily, nullptr);

  const int awayMinutes[] = {0, 1440, 1440, 2880, 1440, 1440, 1440, 1440};  // day 4 comes a day late
  for (int claim = 0; claim < 8; ++claim) {
    const int day = claim % 7 + 1;
    if (awayMinutes[claim] > 0) {
      game.Do("away " + std::to_string(awayMinutes[claim]));
      game.Do("tap daily");
      state = game.Do("wait 1");
    }
    ASSERT_TRUE(HasControl(state, "day:" + std::to_string(day))) << "claim " << claim << state.dump();
    const int gold = game.Hub().GetUserProfile().InGameCurrency();
    const size_t heroes = game.Hub().GetUserProfile().TemporaryHeroes().size();
    game.Do("tap day:" + std::to_string(day));
    state = OpenChest(game);
    EXPECT_TRUE(state["popups"].empty()) << state.dump();
    const UserProfile& profile = game.Hub().GetUserProfile();
    EXPECT_TRUE(profile.InGameCurrency() > gold || profile.TemporaryHeroes().size() > heroes) << "claim " << claim;
    EXPECT_EQ(daily->LastReward(), day == 7 ? 0 : day);  // after the last day the week starts again
    if (claim == 3) EXPECT_EQ(daily->MissedDays(), 1);
    // Nothing more today.
    game.Do("tap daily");
    state = game.Do("wait 1");
    for (int d = 1; d <= 7; ++d) EXPECT_FALSE(HasControl(state, "day:" + std::to_string(d))) << claim;
    game.Do("tap close");
    game.Do("wait 1");
  }
}

// A chest of two melee heroes, and one that rolls nothing.
constexpr const char* kChestRemote = R"({"DailyRewardLevel": 1,
  "ChestConfig": {"Items": [
    {"Chest_Id": "H", "Chest_Name": "Silver Chest", "NumTypeReward": 2, "Melee": "0|100", "Range": "0|100",
     "Gold": 0, "Probability": "M|100", "IconID": "I1"},
    {"Chest_Id": "E", "Chest_Name": "Wooden Chest", "NumTypeReward": 2, "Melee": "", "Range": "",
     "Gold": 0, "Probability": "X|100", "IconID": "I1"}]},
  "DailyReward": {"Chest_id": ["H", "E"]}})";

TEST(Rewards, AChestsHeroesJoinThoseWaitingAndReachTheBoardOnce) {
  Install install;
  install.SetRemoteConfig(kChestRemote);
  {
    GameRun game(install);
    ASSERT_TRUE(game.WaitForStart());
    Json state = game.Do("wait 1");
    const int before = Count(state["ours"], "M0") + Count(state["ours"], "R0");
    // A hero of an earlier chest still waits for the board.
    game.Hub().GetUserProfile().SetTemporaryHeroes({"R0"});
    game.Do("tap day:1");
    state = game.Do("wait 2");
    EXPECT_EQ(game.Hub().GetUserProfile().TemporaryHeroes(), (std::vector<std::string>{"R0", "M0", "M0"}));
    state = OpenChest(game);
    const int after =
        Count(state["ours"], "M0") + Count(state["ours"], "R0") + static_cast<int>(state["storage"].size());
    EXPECT_EQ(after, before + 3) << state.dump();
    EXPECT_TRUE(game.Hub().GetUserProfile().TemporaryHeroes().empty());
    game.Do("quit");
  }
  GameRun again(install);
  ASSERT_TRUE(again.WaitForStart());
  const Json state = again.Do("wait 1");
  EXPECT_TRUE(again.Hub().GetUserProfile().TemporaryHeroes().empty());
  EXPECT_FALSE(HasControl(state, "day:2"));

  // The next day's chest rolls nothing: its popup still closes on a tap.
  again.Do("away 1440");
  again.Do("tap daily");
  again.Do("wait 1");
  const int gold = again.Hub().GetUserProfile().InGameCurrency();
  again.Do("tap day:2");
  const Json opened = again.Do("wait 2");
  EXPECT_TRUE(HasControl(opened, "anywhere")) << opened.dump();
  const Json closed = OpenChest(again);
  EXPECT_TRUE(closed["popups"].empty()) << closed.dump();
  EXPECT_EQ(again.Hub().GetUserProfile().InGameCurrency(), gold);
}

// The popup that opens by itself is closed, and the chest claimed later from
// the HUD's button: its heroes still reach the board when the chest closes.
TEST(Rewards, AChestClaimedFromTheButtonPlacesItsHeroes) {
  Install install;
  install.SetRemoteConfig(kChestRemote);
  GameRun game(install);
  ASSERT_TRUE(game.WaitForStart());
  Json state = game.Do("wait 1");
  ASSERT_TRUE(HasControl(state, "day:1")) << state.dump();
  const int before = Count(state["ours"], "M0");
  game.Do("tap close");
  game.Do("wait 1");
  game.Do("tap daily");
  game.Do("wait 1");
  game.Do("tap day:1");
  game.Do("wait 2");
  state = OpenChest(game);
  EXPECT_TRUE(state["popups"].empty()) << state.dump();
  EXPECT_EQ(Count(state["ours"], "M0") + static_cast<int>(state["storage"].size()), before + 2) << state.dump();
  EXPECT_TRUE(game.Hub().GetUserProfile().TemporaryHeroes().empty());
}

TEST(Rewards, TheTimeAwaySinceTheLastRunIsOfferedAsGoldAtTheStart) {
  Install install;
  {
    GameRun game(install);
    ASSERT_TRUE(game.WaitForStart());
    game.Hub().GetUserProfile().SetCurrentLevel(2);  // level number 3: the offline gold opens
    game.Hub().SaveUserProfile();
    game.Do("quit");
  }
  GameRun game(install, "2027-03-01T12:00:00");  // two hours after the first run
  ASSERT_TRUE(game.WaitForStart());
  CloseDailyReward(game);
  const Json state = game.Do("wait 2");
  EXPECT_TRUE(HasControl(state, "collect")) << state.dump();
}

TEST(Rewards, OfflineGoldCollectedAndDoubledWithRemindersAndAFailedAd) {
  Install install;
  install.SetRemoteConfig(R"({"DailyRewardLevel": 1})");
  {
    GameRun game(install);
    ASSERT_TRUE(game.WaitForStart());
    game.Hub().GetUserProfile().SetCurrentLevel(2);  // level number 3: the offline gold opens
    game.Hub().SaveUserProfile();
    game.Do("quit");
  }
  GameRun game(install);
  ASSERT_TRUE(game.WaitForStart());
  Json state = game.Do("wait 1");
  ASSERT_EQ(state["level"], 3);
  if (HasControl(state, "close")) game.Do("tap close");  // today's chest waits
  game.Do("away 100");
  state = game.Do("wait 2");
  ASSERT_TRUE(HasControl(state, "collect")) << state.dump();
  int gold = game.Hub().GetUserProfile().InGameCurrency();
  game.Do("tap collect");
  state = game.Do("wait 3");
  EXPECT_TRUE(state["popups"].empty()) << state.dump();
  const int paid = game.Hub().GetUserProfile().InGameCurrency() - gold;
  EXPECT_GT(paid, 0);

  // Both reminders go out with the pause and are cancelled on return.
  const auto names = install.Names("notifications");
  EXPECT_GE(std::count(names.begin(), names.end(), "schedule"), 2);
  EXPECT_GE(std::count(names.begin(), names.end(), "cancel_all"), 1);
  bool daily = false, bonus = false;
  for (const Json& e : install.Events("notifications"))
    if (e["name"] == "schedule") {
      daily = daily || e["params"].dump().find("Daily Reward") != std::string::npos;
      bonus = bonus || e["params"].dump().find("Bonus Reward") != std::string::npos;
    }
  EXPECT_TRUE(daily && bonus);

  // A failed ad pays nothing and leaves both buttons usable; a watched one pays double.
  game.Do("away 100");
  state = game.Do("wait 2");
  ASSERT_TRUE(HasControl(state, "watch")) << state.dump();
  gold = game.Hub().GetUserProfile().InGameCurrency();
  game.Do("ads fail");
  game.Do("tap watch");
  state = game.Do("wait 2");
  if (HasControl(state, "ok")) state = (game.Do("tap ok"), game.Do("wait 1"));
  EXPECT_EQ(game.Hub().GetUserProfile().InGameCurrency(), gold);
  EXPECT_TRUE(HasControl(state, "watch") && HasControl(state, "collect")) << state.dump();
  game.Do("ads fill");
  game.Do("tap watch");
  game.Do("wait 3.2");
  game.Do("tap ad:close");
  state = game.Do("wait 3");
  EXPECT_TRUE(state["popups"].empty()) << state.dump();
  EXPECT_EQ(game.Hub().GetUserProfile().InGameCurrency() - gold, 2 * paid);

  // The popup goes while its ad plays: the reward is paid all the same, once.
  game.Do("away 100");
  state = game.Do("wait 2");
  auto* popup = game.Find<Quorbel::OfflineGold>();
  ASSERT_NE(popup, nullptr);
  const int offer = popup->GoldEarn();
  gold = game.Hub().GetUserProfile().InGameCurrency();
  game.Do("tap watch");
  state = game.Do("wait 0.5");
  ASSERT_EQ(state["ad"], "rewarded") << state.dump();
  popup->Owner().Get<engine::Popup>()->Hide(true);
  game.Do("wait 3");
  game.Do("tap ad:close");
  state = game.Do("wait 3");
  EXPECT_EQ(game.Hub().GetUserProfile().InGameCurrency() - gold, 2 * offer);
  EXPECT_FALSE(game.Find<Quorbel::Rewards::OfflineRewardSystem>()->ShouldShowPopup());
  EXPECT_TRUE(state["popups"].empty()) << state.dump();
}

}  // namespace
}  // namespace content_test
