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

  // A chest's heroes land one by one once its popup has gone, what finds no
  // seat into storage last; a hero long after is no chest's.
  HeroLedger chest;
  EXPECT_EQ(chest.Observe(Settled("M1|2", 90), false), "");
  Snapshot open = Settled("M1|2", 90);
  open.popups = {"OpenRewardPopup"};
  open.time = 1;
  EXPECT_EQ(chest.Observe(open, false), "");
  Snapshot seated = Settled("M1|2_M4|3", 90);
  seated.time = 1.5;
  EXPECT_EQ(chest.Observe(seated, false), "");
  Snapshot stored = Settled("M1|2_M4|3", 90, {"M4"});
  stored.time = 2;
  EXPECT_EQ(chest.Observe(stored, false), "") << "the chest's second hero, stored after the first";
  Snapshot longAfter = Settled("M1|2_M4|3_M4|9", 90, {"M4"});
  longAfter.time = 9;
  EXPECT_NE(chest.Observe(longAfter, false), "");
}

TEST(KillChecks, ARestartFindsTheLastRestAWinSinceOrWhatTheCutCommandWon) {
  const Kept start{5, 100, {"M0|1", "M0|2"}, {}};
  const Kept merged{5, 100, {"M1|2"}, {}};
  const Kept bought{5, 90, {"M0|3", "M1|2"}, {}};
  auto with = [](Kept kept, int level, int64_t gold) {
    kept.level = level;
    kept.gold = gold;
    return kept;
  };
  const std::vector<Kept> rests{start, merged, bought};
  const std::vector<double> stood{5, 1, 0.1};  // seconds each stood answered: the merge was saved
  const std::vector<std::pair<int, int64_t>> fight{{5, 90}, {5, 140}, {6, 190}};  // gold per hit, then the win
  const std::vector<std::pair<int, int64_t>> none;
  struct Case {
    const char* what;
    Kept found;
    const std::vector<std::pair<int, int64_t>>& since;
    bool reward, cut;
    RestartFound verdict;
  } cases[] = {
      {"the last rest", bought, none, false, false, RestartFound::Last},
      {"the step before", merged, none, false, false, RestartFound::StepBefore},
      {"older than the step before", start, none, false, false, RestartFound::Wrong},
      {"the gold a hit won, the board of the fight's start", with(bought, 5, 140), fight, false, false,
       RestartFound::PastRest},
      {"the win, saved", with(bought, 6, 190), fight, true, false, RestartFound::PastRest},
      {"gold nobody answered", with(bought, 5, 150), fight, false, false, RestartFound::Wrong},
      {"a hero gone after the fight", Kept{5, 140, {"M1|2"}, {}}, fight, true, false, RestartFound::Wrong},
      {"a hero moved after the fight", Kept{5, 140, {"M0|4", "M1|2"}, {}}, fight, false, false, RestartFound::Wrong},
      {"a chest hero set down at the start", Kept{6, 190, {"M0|3", "M1|2", "R2|9"}, {}}, fight, true, false,
       RestartFound::PastRest},
      {"a hero with no chest", Kept{6, 190, {"M0|3", "M1|2", "R2|9"}, {}}, fight, false, false, RestartFound::Wrong},
      {"the cut command's purchase", Kept{5, 80, {"M0|3", "M0|4", "M1|2"}, {}}, none, false, true,
       RestartFound::CutAhead},
      {"the same, with no command cut", Kept{5, 80, {"M0|3", "M0|4", "M1|2"}, {}}, none, false, false,
       RestartFound::Wrong},
      {"two levels on", with(bought, 7, 90), none, false, true, RestartFound::Wrong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeRestart(c.found, {rests, stood, c.since, c.reward, c.cut}), c.verdict) << c.what;
  }
  // Steps quicker than the save's delay may all be lost together, back to the one that stood.
  const std::vector<Kept> quick{start, merged, bought, with(bought, 5, 80)};
  EXPECT_EQ(JudgeRestart(start, {quick, {5, 0.2, 0.1, 0.1}, none}), RestartFound::UnsavedRun);
  EXPECT_EQ(JudgeRestart(start, {quick, {5, 0.2, 0.6, 0.1}, none}), RestartFound::Wrong);
  EXPECT_EQ(JudgeRestart(merged, {quick, {5, 0.2, 0.1, 0.1}, none}), RestartFound::UnsavedRun);
  // A tutorial level comes back at its start, a later one never does.
  const std::vector<Kept> tutorial{with(start, 2, 0), with(merged, 2, 0), with(bought, 2, 0)};
  EXPECT_EQ(JudgeRestart(with(start, 2, 0), {tutorial, stood, none}), RestartFound::TutorialStart);
  // A win saved into the second tutorial level finds that level's own board.
  const std::vector<Kept> first{with(start, 1, 0), with(merged, 1, 0), with(bought, 1, 0)};
  const std::vector<std::pair<int, int64_t>> won{{1, 0}, {2, 260}};
  EXPECT_EQ(JudgeRestart(Kept{2, 260, {"M0|13", "R0|1"}, {}}, {first, stood, won}), RestartFound::PastRest);
  const std::vector<std::pair<int, int64_t>> wonLater{{5, 90}, {6, 260}};
  EXPECT_EQ(JudgeRestart(Kept{6, 260, {"M0|13", "R0|1"}, {}}, {rests, stood, wonLater}), RestartFound::Wrong);
  // Heroes merged on the bonus level are the campaign level's heroes when it comes back.
  const std::vector<Kept> onBonus{Kept{5, 90, {"M0|3", "M2|2"}, {}}};
  const Kept mergedOnBonus{5, 90, {"M0|3", "M2|2"}, {}};
  EXPECT_EQ(JudgeRestart(mergedOnBonus, {rests, stood, none, false, false, onBonus}), RestartFound::PastRest);
  EXPECT_EQ(JudgeRestart(mergedOnBonus, {rests, stood, none}), RestartFound::Wrong);
  EXPECT_EQ(JudgeRestart(with(mergedOnBonus, 6, 90), {rests, stood, none, false, false, onBonus}), RestartFound::Wrong);
}

}  // namespace
}  // namespace monkey
