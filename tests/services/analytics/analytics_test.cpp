// Analytics events end to end: from the game's operations through the helper and
// the backend's transport to the events file, read back with their names,
// parameter order and types.
#include "services/analytics/analytics.h"

#include <gtest/gtest.h>

#include "services/analytics/analytics_helper.h"
#include "services/backend/firebase_manager.h"
#include "services/support/services_run.h"

namespace {

using GeneralGame::Analytics;
using GeneralGame::PlayerTotals;
using services_test::Install;
using services_test::Json;
using services_test::ServicesRun;
using Tervalo::GameFramework::AnalyticsHelper;
using Tervalo::GameFramework::AnalyticsParams;
using Tervalo::GameFramework::FirebaseManager;

/// The parameter names of an event, in order.
std::vector<std::string> Keys(const Json& event) {
  // The order matters to the callers: their expected lists are not alphabetical, so they match
  // only while Json keeps members in the order they were written.
  std::vector<std::string> keys;
  for (auto& [key, value] : event["params"].items()) keys.push_back(key);
  return keys;
}

// Fixture with one install that outlives its runs. Replacing the run acts as a restart of the
// game: what the components held in memory goes, while the saved preferences and the events
// already written stay.
class AnalyticsTest : public testing::Test {
 protected:
  // The tests call Analytics and AnalyticsHelper without an object, so a run with the helper must
  // exist before the body starts.
  AnalyticsTest() { StartRun(); }

  void StartRun() {
    // The old run is destroyed first. Assigning the new one directly would construct it while the
    // old one was still alive, with two helpers on one install.
    run.reset();
    run = std::make_unique<ServicesRun>(install);
    run->Services([](engine::GameObject& root) {
      root.Add<FirebaseManager>();
      root.Add<AnalyticsHelper>();
    });
  }

  // Must stay above run, which is built from it and has to be destroyed first.
  Install install;
  std::unique_ptr<ServicesRun> run;
};

TEST_F(AnalyticsTest, LevelEventsCarryTheirParametersInOrderAndCountAttempts) {
  for (int attempt = 0; attempt < 3; ++attempt) Analytics::LogLevelStart(4, "M0|1_R0|6");
  Analytics::LogLevelFinish(4, 37, "M1|1");
  Analytics::LogLevelStart(5, "M1|1");
  // Supplies the remote_data value that the failure event below carries.
  AnalyticsHelper::SetActiveRemoteDataSource([] { return std::optional<std::string>("LevelConfig_v2"); });
  Analytics::LogLevelFailed(5, "M1|1");

  const auto starts = install.Named("level_start");
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(Keys(starts[0]), (std::vector<std::string>{"level_no", "formation", "accumulated_count", "created_at"}));
  std::vector<int> counts;
  for (auto& start : starts) counts.push_back(start["params"]["accumulated_count"]);
  // Attempts are counted per level: three starts of level 4 give 1, 2, 3, and the first start of
  // level 5 begins at 1 again.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(starts[0]["params"]["level_no"], 4);
  EXPECT_EQ(starts[0]["params"]["formation"], "M0|1_R0|6");
  EXPECT_TRUE(starts[0]["params"]["created_at"].is_number_float());

  // at(0) throws when the event is missing, which fails the test instead of reading past the end
  // of the list.
  const Json finish = install.Named("level_finish").at(0);
  EXPECT_EQ(Keys(finish), (std::vector<std::string>{"level_no", "formation", "duration", "created_at"}));
  EXPECT_EQ(finish["params"]["duration"], 37);

  const Json failed = install.Named("level_failed").at(0);
  EXPECT_EQ(Keys(failed),
            (std::vector<std::string>{"level_no", "formation", "accumulated_count", "remote_data", "created_at"}));
  EXPECT_EQ(failed["params"]["remote_data"], "LevelConfig_v2");
  // One start and one failure of level 5 give 2 here, against 1 in that level's start event.
  EXPECT_EQ(failed["params"]["accumulated_count"], 2);
}

TEST_F(AnalyticsTest, EventsKeepTheirOrderAndTypes) {
  // The four totals all differ, so a value sent under the wrong name would show: total_ranger1
  // must be the 3 of rangedBought.
  const PlayerTotals totals{.goldEarned = 900, .goldSpent = 700, .meleeBought = 5, .rangedBought = 3};
  Analytics::LogEventRewardAdWatch(6, "Purchase_G0", totals, -1, "M0|1");
  Analytics::LogClickDailyReward(6, true);
  Analytics::LogClickDailyReward(6, false);
  Analytics::LogBonusAdsReward(12);
  Analytics::LogBonusAdsReward(12);
  Analytics::LogBonusFinish(12, "M3|2", 40, 5000, 230, Analytics::EndReason::Timeout);

  const Json watch = install.Named("rw_ad_watch").at(0);
  EXPECT_EQ(Keys(watch),
            (std::vector<std::string>{"level_no", "reward_ads_where", "total_gold_earned", "total_gold_spent",
                                      "total_melee1", "total_ranger1", "formation", "multiplier", "created_at"}));
  // The -1 passed as multiplier is sent as it stands, neither dropped nor replaced.
  EXPECT_EQ(watch["params"]["multiplier"], -1);
  EXPECT_EQ(watch["params"]["total_ranger1"], 3);

  const auto clicks = install.Named("click_daily_reward");
  // Booleans travel as the words "True" and "False", not as JSON booleans.
  EXPECT_EQ(clicks.at(0)["params"]["result_reward"], "True");
  EXPECT_EQ(clicks.at(1)["params"]["result_reward"], "False");

  // The second reward for level 12 reports 2, and the finish event of that level repeats the same
  // count.
  EXPECT_EQ(install.Named("bonus_reward_ads").at(1)["params"]["ads_count"], 2);
  const Json bonus = install.Named("bonus_finish").at(0);
  EXPECT_EQ(Keys(bonus), (std::vector<std::string>{"level_no", "formation", "boss_atk", "boss_hp", "gold_earn",
                                                   "end_reason", "ads_count", "created_at"}));
  EXPECT_EQ(bonus["params"]["end_reason"], "timeout");
  EXPECT_EQ(bonus["params"]["ads_count"], 2);
}

TEST_F(AnalyticsTest, TheTransportCleansNamesAndSendsEachTypeAsItsKind) {
  // One parameter for each type. The 64-bit value, 2 to the power 40, does not fit in 32 bits, so
  // narrowing it anywhere on the way would change it.
  AnalyticsParams params{{"gold-earn", 5}, {"big total", int64_t{1} << 40}, {"ratio", 0.5f}, {"done", true}};
  AnalyticsHelper::LogEvent("bonus start", params);
  // Set after the first event, so the group appears on the second alone, behind created_at.
  AnalyticsHelper::SetABTestGroup("B");
  AnalyticsHelper::LogEvent("toggle_x2");

  // The event is looked up by its cleaned name: spaces and hyphens have become underscores, in the
  // event's name as well as in its parameters.
  const Json event = install.Named("bonus_start").at(0);
  EXPECT_EQ(Keys(event), (std::vector<std::string>{"gold_earn", "big_total", "ratio", "done", "created_at"}));
  EXPECT_TRUE(event["params"]["gold_earn"].is_number_integer());
  EXPECT_EQ(event["params"]["big_total"], int64_t{1} << 40);
  EXPECT_TRUE(event["params"]["ratio"].is_number_float());
  EXPECT_EQ(event["params"]["done"], "True");
  EXPECT_EQ(Keys(install.Named("toggle_x2").at(0)), (std::vector<std::string>{"created_at", "abtest_group"}));
}

TEST_F(AnalyticsTest, FunnelsAreSentOncePerInstallAcrossRuns) {
  Analytics::LogFunnelGameStart();
  Analytics::LogFunnelGameStart();
  AnalyticsHelper::LogEventLoadDependencyStart();
  // The first call returns the moment of first open, which is the install's clock time; once that
  // is recorded, the call after the restart returns -1.
  EXPECT_EQ(AnalyticsHelper::LogEventFirstOpenWithTime(), static_cast<int>(services_test::kSomeMorning));
  // A new run on the same install, so whatever stops the repeats must have been saved and not just
  // remembered.
  StartRun();
  Analytics::LogFunnelGameStart();
  AnalyticsHelper::LogEventLoadDependencyStart();
  EXPECT_EQ(AnalyticsHelper::LogEventFirstOpenWithTime(), -1);

  // The complete list of names, so any repeat from either run would make it longer.
  EXPECT_EQ(install.Names(),
            (std::vector<std::string>{"fn_gameplay_start", "fn_load_dependencies_start", "first_open"}));
  // The mark that an event was sent is a preference under the event's own name.
  EXPECT_EQ(install.prefs.GetInt("fn_gameplay_start"), 1);
}

TEST_F(AnalyticsTest, LevelFunnelsStopAtTwentyWhileFirstTimeEventsGoOn) {
  // First-time events need a known first open that is recent enough; this puts it at the clock's
  // present time.
  AnalyticsHelper::SetFirstOpenTimestamp(static_cast<int>(services_test::kSomeMorning));
  Analytics::LogEventLevel(20, false);
  Analytics::LogEventLevel(21, false);
  Analytics::LogEventLevel(21, true);
  // Level 20 gives both a funnel and a first-time event, level 21 just the first-time one. The
  // flag picks the ending: false gives "start", true gives "finish".
  EXPECT_EQ(install.Names(), (std::vector<std::string>{"fn_level20_start", "ftue_level20_start", "ftue_level21_start",
                                                       "ftue_level21_finish"}));
  EXPECT_EQ(Keys(install.Named("ftue_level21_start").at(0)), (std::vector<std::string>{"timeStamp", "created_at"}));
}

TEST_F(AnalyticsTest, TheFinalLevelFirstTimeEventSharesTheFunnelsSet) {
  AnalyticsHelper::SetFirstOpenTimestamp(static_cast<int>(services_test::kSomeMorning));
  Analytics::LogEventFinalLevel(120, true);
  const Json funnel = install.Named("fn_finallevel120_finish").at(0);
  const Json ftue = install.Named("ftue_finallevel120_finish").at(0);
  // Here created_at stands before timeStamp, the reverse of an ordinary first-time event, because
  // the parameters were already stamped for the funnel event when timeStamp was added.
  EXPECT_EQ(Keys(ftue), (std::vector<std::string>{"level_no", "created_at", "timeStamp"}));
  // Equal timestamps confirm that the set was shared and not stamped a second time.
  EXPECT_EQ(ftue["params"]["created_at"], funnel["params"]["created_at"]);
}

TEST_F(AnalyticsTest, FirstTimeEventsEndWithTheirWindow) {
  struct Case {
    double secondsAfterFirstOpen;
    bool sent;
  };
  // The two sides of the limit: 18000 seconds, or five hours, is still inside the window and one
  // second more is outside.
  for (Case c : {Case{18000, true}, Case{18001, false}}) {
    // The clock is set from the same base on each pass, not advanced, so the second case is 18001
    // seconds after first open and not 36001.
    install.clock.SetUtc(services_test::kSomeMorning + c.secondsAfterFirstOpen);
    AnalyticsHelper::SetFirstOpenTimestamp(static_cast<int>(services_test::kSomeMorning));
    // The seconds are part of the name, so the event sent by the first case cannot be mistaken for
    // one from the second.
    AnalyticsHelper::LogFTUEEvent("probe_" + std::to_string(static_cast<int>(c.secondsAfterFirstOpen)));
    EXPECT_EQ(install.Named("ftue_probe_" + std::to_string(static_cast<int>(c.secondsAfterFirstOpen))).size(),
              c.sent ? 1u : 0u)
        << c.secondsAfterFirstOpen;
  }
  AnalyticsHelper::SetFirstOpenTimestamp(0);  // not known yet: nothing is sent
  AnalyticsHelper::LogFTUEEvent("unknown");
  EXPECT_TRUE(install.Named("ftue_unknown").empty());
}

TEST_F(AnalyticsTest, UnlockingAHeroReportsTimeSinceFirstOpen) {
  // First open is placed 600 seconds before the clock's present time, which is exactly the
  // timeSinceFirstOpen expected below.
  AnalyticsHelper::SetFirstOpenTimestamp(static_cast<int>(services_test::kSomeMorning) - 600);
  Analytics::LogEventUnlockCharacter(3, "M2", {.goldEarned = 10, .goldSpent = 4, .meleeBought = 2, .rangedBought = 1});
  const Json event = install.Named("unlock_character").at(0);
  EXPECT_EQ(Keys(event),
            (std::vector<std::string>{"level_no", "characterID", "total_gold_earned", "total_gold_spent",
                                      "total_melee1", "total_ranger1", "timeSinceFirstOpen", "created_at"}));
  EXPECT_EQ(event["params"]["timeSinceFirstOpen"], 600);
}

}  // namespace
