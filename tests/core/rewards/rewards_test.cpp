/*
 * Checks what chests, the daily reward and offline gold pay out, with chance and time both set by
 * the tests so that each result can be worked out by hand. Chest rolls take their random numbers
 * from a closure that replays a list. The daily reward and offline gold run as components in a
 * world that provides stored preferences and a virtual clock, which the fixtures register before
 * adding the component. Daily checks are given their time as an argument, while the offline tests
 * move the clock between a pause and a resume.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rewards/chest.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/offline_reward_system.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "services/support/memory_preferences.h"

namespace Quorbel::Rewards {
namespace {

// ---- chests ----------------------------------------------------------------------------

/// Draws that return the given values in turn.
std::function<float()> Draws(std::vector<float> values) {
  // The list and the position are shared pointers because std::function copies its closure: copies
  // then go on from the same place instead of starting over. The position wraps, so Draws({0.5f})
  // gives 0.5 for as long as it is asked. The list must not be empty, since the index is taken
  // modulo its size.
  auto queue = std::make_shared<std::vector<float>>(std::move(values));
  auto at = std::make_shared<size_t>(0);
  return [queue, at] { return (*queue)[(*at)++ % queue->size()]; };
}

TEST(ChestRoll, RollsIntoStringsInTheOrderFirstRolled) {
  struct Case {
    const char* name;
    ChestData chest;
    RollContext context;
    std::vector<std::string> expected;
  };
  // Gold pays its factor times the sum of both prices: 0.5 * (100 + 300) = 200 a roll, 600 for
  // three, while 0.001 * 400 = 0.4 comes to 0 and pays the dearer price, 300. A hero roll uses two
  // draws, one for the kind and one for the offset below the best. With a best of 4, the pairs
  // (0.1, 0.2), (0.1, 0.9) and (0.1, 0.1) give offsets 0, 1 and 0, so M4, M3 and M4.
  const Case cases[] = {
      {"gold adds up to one string",
       {.NumTypeReward = 3, .Gold = 0.5f, .Probability = "G|100"},
       {.priceMelee = 100, .priceRanged = 300, .draw = Draws({0.5f})},
       {"G600"}},
      {"heroes below the best, counted",
       {.NumTypeReward = 3, .Melee = "0|50_1|50", .Probability = "M|100"},
       {.maxMelee = 4, .draw = Draws({0.1f, 0.2f, 0.1f, 0.9f, 0.1f, 0.1f})},
       {"M4|2", "M3|1"}},
      {"a gold roll worth 0 pays the dearer hero",
       {.NumTypeReward = 1, .Gold = 0.001f, .Probability = "G|100"},
       {.priceMelee = 100, .priceRanged = 300, .draw = Draws({0.3f})},
       {"G300"}},
      {"an offset beyond the best gives hero 0",
       {.NumTypeReward = 1, .Melee = "5|100", .Probability = "M|100"},
       {.maxMelee = 2, .draw = Draws({0.5f})},
       {"M0|1"}},
      {"an offset far below 0 gives the last hero number there is, not a wrapped one",
       {.NumTypeReward = 1, .Melee = "-2147483648|100", .Probability = "M|100"},
       {.maxMelee = 3, .draw = Draws({0.5f})},
       {"M2147483647|1"}},
      {"an unknown kind rolls nothing", {.NumTypeReward = 2, .Probability = "X|100"}, {.draw = Draws({0.5f})}, {}},
      {"a table short of 100 picks nothing above it",
       {.NumTypeReward = 1, .Probability = "G|40"},
       {.priceMelee = 1, .draw = Draws({0.9f})},
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RollChest(c.chest, c.context), c.expected) << c.name;
}

TEST(ChestRoll, CreditCountsHeroesAndGold) {
  // A count after the bar becomes that many entries, a hero without one counts once, the gold
  // strings add up (1500 + 20), and the unknown kind Q is passed over.
  const ChestCredit credit = CreditOf({"G1500", "M3|2", "R1", "Q7", "G20"});
  EXPECT_EQ(credit.gold, 1520);
  EXPECT_EQ(credit.heroes, (std::vector<std::string>{"M3", "M3", "R1"}));
  // The kind is found from a word in the name, not from the whole name: "Old Wooden" is Wooden.
  // Bronze shares the Silver kind, and an empty name falls to Golden.
  EXPECT_EQ(ChestKindOf("Bronze Chest"), ChestKind::Silver);
  EXPECT_EQ(ChestKindOf("Old Wooden"), ChestKind::Wooden);
  EXPECT_EQ(ChestKindOf(""), ChestKind::Golden);
}

TEST(ChestTable, AMalformedRemoteTableGivesWayToThePackagedOne) {
  const std::string packaged =
      "about\nChest_Id,Chest_Name,NumTypeReward,Range,Melee,Gold,Probability,IconID\n"
      "C1,Wooden Chest,2,0|100,0|100,0.5,G|100,I1\n";
  // Each roll is drawn when the chest opens: a count out of range would hang the game, or not even convert.
  for (const char* remote : {"", "{not json", R"({"Items": []})", R"({"Items": [{"Chest_Name": "x"}]})",
                             R"({"Items": [{"Chest_Id": "R9", "NumTypeReward": 2147483647}]})",
                             R"({"Items": [{"Chest_Id": "R9", "NumTypeReward": 1e20}]})",
                             R"({"Items": [{"Chest_Id": "R9", "NumTypeReward": -1}]})",
                             R"({"Items": [{"Chest_Id": "R9", "NumTypeReward": 1, "Gold": 1e300}]})"}) {
    // A fresh table for each case, so a C1 left by an earlier load cannot satisfy the check.
    ChestTable table;
    table.Load(remote, packaged);
    EXPECT_TRUE(table.Has("C1")) << remote;
  }
  ChestTable table;
  table.Load(R"({"Items": [{"Chest_Id": "R9", "Chest_Name": "Golden", "NumTypeReward": 1, "Gold": 2.5}]})", packaged);
  // A good remote table replaces the packaged one whole; the two are not merged, so C1 is absent.
  EXPECT_FALSE(table.Has("C1"));
  EXPECT_FLOAT_EQ(table.GetDataByID("R9").Gold, 2.5f);
  // An unknown ID gives back a record with an empty Chest_Id, which is how a caller can tell.
  EXPECT_TRUE(table.GetDataByID("nope").Chest_Id.empty());
}

TEST(ChestTable, APackagedTableWithRollsOutOfRangeIsRefused) {
  const std::string head = "about\nChest_Id,Chest_Name,NumTypeReward,Range,Melee,Gold,Probability,IconID\n";
  // The upper limit is 100 rolls: 101 is refused here and 100 is accepted below.
  for (const char* rolls : {"2147483647", "101", "-1"})
    EXPECT_FALSE(ParseChestCsv(head + "C1,Wooden Chest," + rolls + ",0|100,0|100,0.5,G|100,I1\n")) << rolls;
  EXPECT_TRUE(ParseChestCsv(head + "C1,Wooden Chest,100,0|100,0|100,0.5,G|100,I1\n"));
}

// ---- the daily reward --------------------------------------------------------------------

constexpr double kDay = DailyReward::kDay;
// A whole number of days, so it is a local midnight only with the offset of 0 that DailyRun sets.
constexpr double kMonday = 20000 * kDay;  // a local midnight

struct DailyRun {
  DailyRun() {
    world.Provide<platform::Preferences>(&prefs);
    world.Provide<platform::Clock>(&clock);
    clock.SetLocalOffset(0);
    // The chests must be there before InitData, which checks the daily table's chest names against
    // them. The table has three days, so the wrap comes after the third claim.
    chests.Set({{.Chest_Id = "C1"}, {.Chest_Id = "C2"}});
    daily = &world.CreateObject("Daily").Add<DailyReward>();
    daily->InitData(R"({"Chest_id": ["C1", "C1", "C2"]})", "", &chests);
    daily->InitializeDate();
  }
  /// Checks at `at` and claims when a day is due; the day claimed, or 0.
  int Visit(double at) {
    daily->CheckRewards(at);
    // Read between the two calls: CheckRewards decides which day is due, and Claim moves the state
    // on.
    const int day = daily->AvailableReward();
    if (day > 0) daily->Claim(at);
    return day;
  }
  // Declared before `world` and so destroyed after it, because the world and its component hold
  // pointers to these.
  services_test::MemoryPreferences prefs;
  platform::VirtualClock clock{kMonday};
  ChestTable chests;
  engine::World world;
  DailyReward* daily = nullptr;
};

TEST(DailyReward, OneDayAMidnightWithMissedDaysKeptAndTheWrap) {
  DailyRun run;
  EXPECT_EQ(run.Visit(kMonday + 23 * 3600 + 59 * 60), 1);  // first run, at 23:59
  EXPECT_EQ(run.daily->DayId(), 1);
  EXPECT_EQ(run.Visit(kMonday + 23.99 * 3600), 0);   // the same day pays nothing twice
  EXPECT_EQ(run.Visit(kMonday + kDay), 2);           // a minute later, midnight
  EXPECT_EQ(run.Visit(kMonday + 4 * kDay + 10), 3);  // two days missed: not lost, not skipped
  EXPECT_EQ(run.daily->MissedDays(), 2);             // counted before the claim moved the time
  EXPECT_EQ(run.Visit(kMonday + 4 * kDay + 20), 0);
  EXPECT_EQ(run.prefs.GetInt(DailyReward::kLastReward), 0);  // the table starts again
  EXPECT_EQ(run.Visit(kMonday + 5 * kDay), 1);
  // The claims so far paid days 1, 2, 3 and 1: the paid day wraps with the table while DayId goes
  // on to 4.
  EXPECT_EQ(run.daily->DayId(), 4);
}

TEST(DailyReward, ADayBeyondTheTableWrapsAndTheClockCannotPayTwice) {
  DailyRun run;
  run.Visit(kMonday);
  run.prefs.SetInt(DailyReward::kLastReward, 9);  // a longer table was in force before
  // The check that finds the table ended starts it again; the one after it finds day 1.
  EXPECT_EQ(run.Visit(kMonday + kDay), 0);
  EXPECT_EQ(run.prefs.GetInt(DailyReward::kLastReward), 0);
  EXPECT_EQ(run.Visit(kMonday + kDay + 1), 1);
  EXPECT_EQ(run.daily->GetReward(9), "");

  // Forward a week to claim, then back: the wait is held to the coming midnight.
  EXPECT_EQ(run.Visit(kMonday + 9 * kDay), 2);
  EXPECT_EQ(run.Visit(kMonday + kDay + 5), 0);
  // NextDayInSeconds is a point in time, not a remaining wait. After the claim on day 9 it would
  // lie at day 10; with the clock back on day 1 it is pulled in to the start of day 2.
  EXPECT_EQ(run.daily->NextDayInSeconds(), kMonday + 2 * kDay);
  EXPECT_EQ(run.Visit(kMonday + 2 * kDay), 3);
}

TEST(DailyReward, ATableNamingAnUnknownChestGivesWayToThePackagedOne) {
  DailyRun run;
  // C7 is not among the chests, so the remote table is dropped as a whole, its valid C1 included.
  run.daily->InitData(R"({"Chest_id": ["C1", "C7"]})", "about\nDay,Chest_Id\n1,C2\n", &run.chests);
  EXPECT_EQ(run.daily->Reward(), std::vector<std::string>{"C2"});
  run.daily->InitData(R"({"Chest_id": []})", "broken", &run.chests);
  // When neither source gives a table, the one loaded earlier does not stay in force.
  EXPECT_FALSE(run.daily->IsInitialized());
}

TEST(DailyReward, TheReminderComesAtTheHourOrTomorrow) {
  DailyRun run;
  run.daily->pushNotificationHour = 12;
  run.daily->CheckRewards(kMonday + 20 * 3600);
  EXPECT_EQ(run.daily->NotificationTime(kMonday + 20 * 3600), kMonday + 12 * 3600);  // claimable: today, past
  run.daily->Claim(kMonday + 20 * 3600);
  EXPECT_EQ(run.daily->NotificationTime(kMonday + 20 * 3600), kMonday + kDay + 12 * 3600);
}

// ---- offline gold -------------------------------------------------------------------------

struct OfflineRun {
  OfflineRun() {
    world.Provide<platform::Preferences>(&prefs);
    world.Provide<platform::Clock>(&clock);
    offline = &world.CreateObject("Offline").Add<OfflineRewardSystem>();
    // The popup needs 90 minutes away, and time counts up to 1080 minutes.
    offline->SetData(90, 1080, 1.5f);
  }
  // The pause stores the time and the resume measures from it, so the clock has to move between
  // the two.
  void Away(double minutes) {
    offline->OnApplicationPause(true);
    clock.Advance(minutes * 60);
    offline->OnApplicationPause(false);
  }
  services_test::MemoryPreferences prefs;
  platform::VirtualClock clock{1.8e9};
  engine::World world;
  OfflineRewardSystem* offline = nullptr;
};

TEST(OfflineGold, TheOfferGrowsWithTheTimeAwayUpToTheCap) {
  OfflineRun run;
  run.Away(45);
  EXPECT_FALSE(run.offline->ShouldShowPopup());
  run.Away(90);
  EXPECT_EQ(run.offline->Offer(100, 200), 450);
  run.offline->Collected();
  run.Away(3 * 24 * 60);
  EXPECT_EQ(run.offline->InterruptTime(), 1080);
  // Three days are 4320 minutes, held to 1080. That is 12 spans of 90 minutes, each worth 1.5 *
  // (100 + 200) = 450, so 5400.
  EXPECT_EQ(run.offline->Offer(100, 200), 5400);
}

TEST(OfflineGold, DueGoldSurvivesAPauseAndCollectingPaysOnce) {
  OfflineRun run;
  run.Away(100);
  ASSERT_TRUE(run.offline->ShouldShowPopup());
  run.Away(1);  // a resume ad: a pause and a resume
  // Time already due is added to, 100 + 1, so a short second pause does not restart the count and
  // lose the gold.
  EXPECT_EQ(run.offline->InterruptTime(), 101);
  run.offline->OnApplicationQuit();
  run.offline->CalInterruptTime();
  EXPECT_TRUE(run.offline->ShouldShowPopup());
  run.offline->Collected();
  run.offline->CalInterruptTime();
  EXPECT_FALSE(run.offline->ShouldShowPopup());

  run.Away(1);
  // The stored time now lies ahead of the clock, so the time away comes out negative and offers
  // nothing.
  run.clock.SetUtc(run.clock.UtcSeconds() - 3600 * 24);  // set back a day
  run.offline->CalInterruptTime();
  EXPECT_LT(run.offline->InterruptTime(), 0);
  EXPECT_FALSE(run.offline->ShouldShowPopup());
  run.Away(95);  // the next pause stores the clock's time again
  EXPECT_TRUE(run.offline->ShouldShowPopup());
}

}  // namespace
}  // namespace Quorbel::Rewards
