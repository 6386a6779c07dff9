// The formation string, seat geometry, and a board filled from and written to text.
#include "battle/board/formation.h"

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/board/board_item.h"
#include "battle/board/seat_grid.h"
#include "battle/heroes/melee_hero.h"
#include "engine/render/layers.h"

using namespace battle_test;
using Quorbel::FormationEntry;
using Quorbel::ReadFormation;
using Quorbel::Seat;
using Quorbel::SeatGrid;
using Quorbel::WriteFormation;

namespace {

// Five rows by three columns, the size of the grid sized in the SeatGrid test. Seat numbers run
// from 1 to this, and ReadFormation clamps to that range.
constexpr int kSeats = 15;

// One text with the entries expected from it in text order, since the lists are compared whole.
struct ReadCase {
  const char* text;
  std::vector<FormationEntry> entries;
  int skipped;  // entries logged and left out
};

}  // namespace

TEST(Formation, ReadsEntriesClampsSeatsAndSkipsWhatDoesNotRead) {
  // A seat that reads as a whole number is never a reason to skip: 0 and -4 become 1, and 99
  // becomes 15. Only an entry with no id or no readable seat is dropped, and its neighbours still
  // count.
  const ReadCase cases[] = {
      {"M0|3", {{"M0", 3}}, 0},
      {"R0|1_M0|13", {{"R0", 1}, {"M0", 13}}, 0},
      {"M0|0_R0|99_M1|-4", {{"M0", 1}, {"R0", 15}, {"M1", 1}}, 0},
      {"M0|+7_R0| 8 ", {{"M0", 7}, {"R0", 8}}, 0},
      {"M0_R0|2", {{"R0", 2}}, 1},                 // no seat
      {"M0|x_M1|3.5_R0|", {}, 3},                  // seats that are no whole number
      {"|4_M0|5", {{"M0", 5}}, 1},                 // no id
      {"M0|3__R0|1_", {{"M0", 3}, {"R0", 1}}, 2},  // empty entries
      {"M0|3|9", {{"M0", 3}}, 0},                  // what follows the seat is ignored
      {"M0|99999999999", {}, 1},                   // a seat beyond any number
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, so the count below starts at zero and holds only this text's
    // messages.
    CapturedLog log;
    EXPECT_EQ(ReadFormation(c.text, kSeats), c.entries);
    EXPECT_EQ(log.Count("Formation entry skipped"), c.skipped);
  }
  CapturedLog log;
  // An empty text is no skipped entry: it gives an empty list and logs a message of its own, so it
  // stands outside the table.
  EXPECT_TRUE(ReadFormation("", kSeats).empty());
  EXPECT_TRUE(log.Has("heroFormations null"));
}

TEST(Formation, WrittenTextReadsBackTheSame) {
  // The last text is not sorted by seat, so this also holds the writer to list order. Texts with
  // clamped or skipped entries would not come back the same and don't belong here.
  for (const char* text : {"", "M0|3", "R0|1_M0|13", "M11|15_R3|6_BM0|8_M0|1"}) {
    EXPECT_EQ(WriteFormation(ReadFormation(text, kSeats)), text);
  }
}

TEST(SeatGrid, SeatNumbersCentresAndPositionsMapBothWays) {
  // A row spans 10 / 5 = 2 units along x and a column 9 / 3 = 3 along z, counted from the corner
  // at (-5, 0, -10).
  const SeatGrid grid = SeatGrid::Sized(10, 9, 5, 3, {-5, 0, -10});
  EXPECT_EQ(grid.rowSeatLength, 2.0f);
  EXPECT_EQ(grid.colSeatLength, 3.0f);
  const struct {
    int number;
    Seat seat;
  } numbers[] = {{1, {0, 0}}, {3, {2, 0}}, {6, {0, 1}}, {13, {2, 2}}, {15, {4, 2}}, {0, {0, 0}}, {99, {4, 2}}};
  // Numbers run along the rows first: number = col * 5 + row + 1, so seat {2, 2} is 2 * 5 + 2 + 1
  // = 13.
  for (const auto& n : numbers) {
    EXPECT_EQ(grid.FromSeatNumber(n.number), n.seat) << n.number;
    // 0 and 99 clamp to the first and last seat, so they have no way back to their own number.
    if (n.number >= 1 && n.number <= kSeats) EXPECT_EQ(grid.SeatNumber(n.seat), n.number);
  }
  // Half a seat in along x, -5 + 1 = -4, and one and a half along z, -10 + 4.5 = -5.5.
  EXPECT_EQ(grid.Centre({0, 1}), glm::vec3(-4, 0, -5.5f));
  const struct {
    glm::vec3 at;
    Seat seat;
  } positions[] = {
      {{-5 + 2, 0, -10}, {0, 0}},     // between rows 0 and 1: the even row
      {{-5 + 4, 0, -10}, {2, 0}},     // between rows 1 and 2: the even row
      {{40, 3, -10 + 4.6f}, {4, 1}},  // beyond the +x edge, y ignored
      {{-50, 0, 50}, {0, 2}},         // off the board: the nearest edge seat
  };
  // The first two points lie exactly halfway between two centres: an offset of 2 is as far from
  // the centre at 1 as from the one at 3. Such a tie goes to the even row, not always up or down.
  for (const auto& p : positions) EXPECT_EQ(grid.SeatAt(p.at), p.seat);
  EXPECT_EQ(SeatGrid::Sized(10, 9, 0, 3).rowSeatLength, 0.0f);
  // Sizes that do not divide evenly give whole-unit seats.
  const SeatGrid uneven = SeatGrid::Sized(11, 10, 5, 3);
  // 11 / 5 = 2.2 gives 2 and 10 / 3 = 3.33 gives 3.
  EXPECT_EQ(uneven.rowSeatLength, 2.0f);
  EXPECT_EQ(uneven.colSeatLength, 3.0f);
}

TEST(FactionBoard, FillsFromTextAndWritesPlacementOrderWithMovedHeroesLast) {
  BattleWorld w;
  w.Place("R0|1_M0|13", "");
  EXPECT_EQ(w.Ours().GetBoardHeroFormation(), "R0|1_M0|13");
  EXPECT_EQ(w.Enemy().GetBoardHeroFormation(), "");
  EXPECT_EQ(w.Drag(1, 2), Quorbel::MERGE_RESULT::MERGE_FAIL_MOVE_TO_NEW_POS);
  // The move puts R0 at the end of the list, so the text follows placement and not seat numbers.
  EXPECT_EQ(w.Ours().GetBoardHeroFormation(), "M0|13_R0|2");
}

TEST(FactionBoard, LeavesOutHeroesWithoutATemplateOrARow) {
  BattleWorld w;
  const CapturedLog& log = w.Log();
  // "Z9" has no template; "Q0" has one but no row.
  w.Assets().RegisterTemplate("Prefabs/Q0", [](engine::GameObject& root) { root.Add<Quorbel::MeleeHero>(); });
  // The good entries stand at both ends, so a failure in between must not stop the filling.
  w.Place("M0|3_Z9|4_Q0|5_bad_R0|6", "");
  EXPECT_EQ(w.Ours().GetBoardHeroFormation(), "M0|3_R0|6");
  EXPECT_TRUE(log.Has("No hero 'Z9'"));
  EXPECT_TRUE(log.Has("No master data for hero 'Q0'"));
  EXPECT_TRUE(log.Has("Formation entry skipped: 'bad'"));
  EXPECT_EQ(w.Await(w.Pool().GetActiveCount("Q0")), 0) << "the row-less hero went back to its pool";
}

TEST(FactionBoard, FullBoardAndFreeSeats) {
  BattleWorld w;
  std::string all;
  for (int seat = 1; seat <= kSeats; ++seat)
    all += (all.empty() ? "" : "_") + std::string("M0|") + std::to_string(seat);
  w.Place(all, "");
  EXPECT_TRUE(w.Ours().IsFull());
  EXPECT_EQ(w.Ours().EmptyCount(), 0);
  // A full board answers with the no-seat value, and adding a hero reports false and leaves the
  // count at 15.
  EXPECT_EQ(w.Ours().GetFreePosOnGameBoard(), Quorbel::kNoSeat);
  EXPECT_FALSE(w.Await(w.Ours().AddRandomFreeMergeItem("M0")));
  EXPECT_EQ(w.Ours().CountHero(), kSeats);
}

TEST(FactionBoard, HighlightsLightEqualHeroesSeatsAndLiftTheTutorialsOnes) {
  BattleWorld w;
  w.Place("M0|1_M0|7_R0|2_M11|3_M11|4", "");
  // Lists the lit seats by number, each followed by a space, so one comparison also catches a seat
  // lit by mistake.
  auto lit = [&] {
    std::string seats;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const Seat at = w.Ours().Grid().FromSeatNumber(seat);
      if (w.Ours().GetBoardItem(at.row, at.col)->IsHighLight()) seats += std::to_string(seat) + " ";
    }
    return seats;
  };
  // Seat 1 holds the hero being asked about, so only the other M0 lights up.
  w.Ours().ProcessHighlightBoard(*w.HeroOn(w.Ours(), 1));
  EXPECT_EQ(lit(), "7 ");
  w.Ours().ResetHighLight();
  w.Ours().ProcessHighlightBoard(*w.HeroOn(w.Ours(), 3));
  EXPECT_EQ(lit(), "") << "the chain's last lights nothing";

  const int highLight = engine::Layers::kHighLight;
  // These calls take row and column from 0: (1, 1) is seat 1 * 5 + 1 + 1 = 7.
  w.Ours().HighLightBoardTutorial(1, 1);
  w.Ours().HighLightHeroTutorial(0, 1);  // seat 6 is empty, seat 7 holds an M0
  w.Ours().HighLightHeroTutorial(1, 1);
  EXPECT_EQ(w.Ours().GetBoardItem(1, 1)->Owner().layer, highLight);
  EXPECT_EQ(w.HeroOn(w.Ours(), 7)->Owner().layer, highLight);
  // The hero's own object and its body each carry a layer, so both have to change and both have to
  // be put back.
  EXPECT_EQ(w.HeroOn(w.Ours(), 7)->bodyHero->layer, highLight);
  EXPECT_EQ(w.HeroOn(w.Ours(), 1)->Owner().layer, engine::Layers::kDefault);
  // Seats and heroes are reset by separate calls.
  w.Ours().ResetHighLightTutorial();
  w.Ours().ResetHighLightHerosTutorial();
  EXPECT_EQ(w.Ours().GetBoardItem(1, 1)->Owner().layer, engine::Layers::kDefault);
  EXPECT_EQ(w.HeroOn(w.Ours(), 7)->bodyHero->layer, engine::Layers::kDefault);
}
