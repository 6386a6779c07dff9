// What a drop does on the player's board, and which pairs could merge.
#include <gtest/gtest.h>

#include "battle/battle_world.h"

using namespace battle_test;
using Quorbel::MERGE_RESULT;

namespace {

// One drop on a fresh board. Seats count from 1, levelIndex from 0, and `after` is the board's
// text in list order.
struct DropCase {
  const char* name;
  int levelIndex;
  const char* formation;
  int from, to;
  MERGE_RESULT result;
  const char* after;
  std::vector<std::string> missingTemplates = {};
};

}  // namespace

TEST(MergeRule, DropOutcomes) {
  // A successful merge takes both heroes out of the list and adds the new one at its end, on the
  // seat dropped onto: M0|1_R0|5_M0|2 becomes R0|5_M1|2. A refused drop leaves the text as it was,
  // even when the pair is equal but the next hero has no template.
  const DropCase cases[] = {
      {"own seat", 5, "M0|1", 1, 1, MERGE_RESULT::MERGE_FAIL, "M0|1"},
      {"empty seat", 5, "M0|1", 1, 7, MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS, "M0|7"},
      {"another hero", 5, "M0|1_R0|2", 1, 2, MERGE_RESULT::MERGE_FAIL_DIFFERENT_HERO, "M0|1_R0|2"},
      {"another level of the chain", 5, "M0|1_M1|2", 1, 2, MERGE_RESULT::MERGE_FAIL_DIFFERENT_HERO, "M0|1_M1|2"},
      {"equal heroes", 5, "M0|1_R0|5_M0|2", 1, 2, MERGE_RESULT::MERGE_SUCCESS, "R0|5_M1|2"},
      {"equal ranged heroes", 5, "R4|3_R4|13", 13, 3, MERGE_RESULT::MERGE_SUCCESS, "R5|3"},
      {"the chain's last", 5, "M11|1_M11|2", 1, 2, MERGE_RESULT::MERGE_FAIL, "M11|1_M11|2"},
      {"next hero cannot be made", 5, "M2|1_M2|2", 1, 2, MERGE_RESULT::MERGE_FAIL, "M2|1_M2|2", {"M3"}},
      {"first level: M0 onto seat 13", 0, "M0|3", 3, 13, MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS, "M0|13"},
      {"first level: M0 onto M0 on 13", 0, "M0|3_M0|13", 3, 13, MERGE_RESULT::MERGE_SUCCESS, "M1|13"},
      {"first level: any other seat", 0, "M0|3", 3, 4, MERGE_RESULT::MERGE_FAIL, "M0|3"},
      {"first level: any other hero", 0, "R0|3", 3, 13, MERGE_RESULT::MERGE_FAIL, "R0|3"},
      {"second level: M0 onto seat 15", 1, "R0|1_M0|13", 13, 15, MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS,
       "R0|1_M0|15"},
      {"second level: seat 13 refused", 1, "R0|1_M0|3", 3, 13, MERGE_RESULT::MERGE_FAIL, "R0|1_M0|3"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The level index and the missing templates are given when the world is made, so each case
    // needs its own.
    BattleWorld w({.levelIndex = c.levelIndex, .missingTemplates = c.missingTemplates});
    w.Place(c.formation, "");
    EXPECT_EQ(w.Drag(c.from, c.to), c.result);
    // A refused hero has these two frames to be back on its seat.
    w.Frames(2);
    EXPECT_EQ(w.Ours().GetBoardHeroFormation(), c.after);
    // Every hero stands on the centre of its seat again.
    for (const auto& ref : w.Ours().Heroes())
      EXPECT_EQ(ref->Position(), w.Ours().GetPositionByRowCol(ref->Row(), ref->Col())) << ref->ID();
  }
}

TEST(MergeRule, MergedHeroesGoBackToTheirPoolAndTheNewOneIsUnlocked) {
  BattleWorld w;
  w.Place("M0|1_M0|2", "");
  // Without this the unlock check further down would prove nothing.
  ASSERT_FALSE(w.Hub().GetUserProfile().IsUnlocked("M1"));
  EXPECT_EQ(w.Drag(1, 2), MERGE_RESULT::MERGE_SUCCESS);
  // Neither of the two merged heroes may stay active, neither the dragged one nor the one it was
  // dropped on.
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("M0")), 0);
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("M1")), 1);
  EXPECT_TRUE(w.Hub().GetUserProfile().IsUnlocked("M1"));
  const Quorbel::MergeHero* merged = w.HeroOn(w.Ours(), 2);
  ASSERT_TRUE(merged);
  // The new hero starts with the full hit points of its own row.
  EXPECT_EQ(merged->GetHpReal(), w.Rows().Character(std::string_view("M1"))->HP);
  w.Frames(30);  // the scale-in ends where it began
  EXPECT_EQ(merged->Owner().transform.localScale, glm::vec3(1.0f));
}

// The pair holds indices into the board's hero list, counted from 0, not seat numbers; {-1, -1}
// means there is none. In M0|1_M1|2_M0|3 the equal heroes are entries 0 and 2. In the last case
// the R0 pair is complete at index 2, before the M0 pair at index 3, so it wins.
TEST(MergeRule, MergeablePairs) {
  const struct {
    const char* formation;
    std::pair<int, int> pair;
  } cases[] = {
      {"", {-1, -1}},
      {"M0|1_M1|2", {-1, -1}},
      {"M0|1_M1|2_M0|3", {0, 2}},
      {"M11|1_M11|2", {-1, -1}},  // the chain's last never merges
      {"M11|1_M11|2_R1|3_R1|4", {2, 3}},
      {"R0|1_M0|2_R0|3_M0|4", {0, 2}},  // the first pair completed in list order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formation);
    BattleWorld w;
    w.Place(c.formation, "");
    EXPECT_EQ(w.Ours().GetMergableHero(), c.pair);
    // The yes-or-no question has to agree with the pair.
    EXPECT_EQ(w.Ours().HasMergableHero(), c.pair.first >= 0);
  }
}
