// The monkey's checks on the driver's answers: what breaks a state, and which
// changes of the player's heroes the ledger lets through.
#include "tools/monkey/game_checks.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

Snapshot Settled(std::string ours, int64_t gold, std::vector<std::string> storage = {}) {
  Snapshot state;
  state.game = "RUNNING";
  state.phase = "DragItem";
  state.level = 4;
  state.gold = gold;
  state.ours = ours;
  state.board = ReadFormation(ours).value();
  state.storage = std::move(storage);
  return state;
}

TEST(MonkeyChecks, AStateBreaksOnBadGoldSeatsOrHeroes) {
  struct Case {
    const char* ours;
    int64_t gold;
    std::vector<std::string> storage;
    const char* broke;  // a word of the fault; empty: none
  } cases[] = {
      {"M0|1_R3|15", 0, {"M11"}, ""},    {"M0|1", 2147483647, {}, ""},          {"M0|1", -1, {}, "negative"},
      {"M0|1", 2147483648, {}, "limit"}, {"M0|1_R0|1", 10, {}, "share seat 1"}, {"M0|0", 10, {}, "seat 0"},
      {"M0|16", 10, {}, "seat 16"},      {"BM0|3", 10, {}, "no hero"},          {"M12|3", 10, {}, "no hero"},
      {"M0|3", 10, {"X"}, "storage"},
  };
  for (const Case& c : cases) {
    const std::string fault = CheckState(Settled(c.ours, c.gold, c.storage));
    if (*c.broke == 0) {
      EXPECT_EQ(fault, "") << c.ours;
    } else {
      EXPECT_NE(fault.find(c.broke), std::string::npos) << c.ours << ": " << fault;
    }
  }
  EXPECT_FALSE(ReadFormation("M0|x").has_value());
  EXPECT_FALSE(ReadFormation("M0").has_value());
  EXPECT_TRUE(ReadFormation("").value().empty());
}

TEST(MonkeyChecks, HeroesChangeOnlyByPurchaseMergeRewardOrTheFight) {
  HeroLedger ledger;
  EXPECT_EQ(ledger.Observe(Settled("M0|1_M0|2", 100), false), "");
  EXPECT_EQ(ledger.Observe(Settled("M1|2", 100), false), "") << "a merge keeps the worth";
  // A purchase: the gold goes first, the hero lands a frame later.
  EXPECT_EQ(ledger.Observe(Settled("M1|2", 90), false), "");
  EXPECT_EQ(ledger.Observe(Settled("M1|2_M0|5", 90), false), "");
  EXPECT_NE(ledger.Observe(Settled("M1|2_M0|5_M0|6", 90), false), "") << "a hero with no purchase";
  Snapshot gone = Settled("M1|2", 90);
  EXPECT_EQ(ledger.Observe(gone, false), "") << "a merged hero lands a moment later";
  gone.time = 3;
  EXPECT_NE(ledger.Observe(gone, false), "") << "a hero gone with no fight";

  // The fight takes heroes, its restore gives them back; a chest may add some.
  HeroLedger fight;
  EXPECT_EQ(fight.Observe(Settled("M1|2_M0|5", 90), false), "");
  Snapshot fighting = Settled("M0|5", 90);
  fighting.phase = "Fighting";
  EXPECT_EQ(fight.Observe(fighting, false), "");
  EXPECT_EQ(fight.Observe(Settled("M1|2_M0|5_R0|7", 90), false), "");
  fighting = Settled("", 90);
  fighting.phase = "Lose";
  EXPECT_EQ(fight.Observe(fighting, false), "");
  Snapshot restored = Settled("M1|2", 90);
  restored.time = 3;
  EXPECT_EQ(fight.Observe(Settled("M1|2", 90), false), "");
  EXPECT_NE(fight.Observe(restored, false), "") << "the restore lost a hero";

  // Moving a hero into storage keeps it; a reward popup may pay one.
  HeroLedger reward;
  EXPECT_EQ(reward.Observe(Settled("M1|2_M0|5", 90), false), "");
  EXPECT_EQ(reward.Observe(Settled("M1|2", 90, {"M0"}), false), "");
  Snapshot popup = Settled("M1|2", 90, {"M0"});
  popup.popups = {"Reward"};
  EXPECT_EQ(reward.Observe(popup, false), "");
  EXPECT_EQ(reward.Observe(Settled("M1|2_M3|4", 90, {"M0"}), false), "");
  EXPECT_EQ(reward.Observe(Settled("M1|2", 90), true), "");
  Snapshot later = Settled("M1|2", 90);
  later.time = 3;
  EXPECT_NE(reward.Observe(later, false), "") << "a restart lost the stored hero";
}

}  // namespace
}  // namespace monkey
