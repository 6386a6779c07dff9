// A level played as the player plays it: loaded from its row, then bought,
// dragged, merged and fought through the calls the HUD makes.
#include "battle/level/level_play.h"

#include <set>

#include <gtest/gtest.h>

using namespace battle_test;
using Quorbel::Level;

namespace {

// Counts the entries of exactly this id in a formation, whose entries read id|seat and are joined
// by "_". The bar keeps "M1" from matching "M10|4", and the look at the character before keeps
// "M0" from matching inside "BM0". In "BM0|3_M0|13" the id "M0" is found at 1, after a "B", and
// skipped, then at 6, after a "_", and counted: 1.
int CountIn(const std::string& formation, const std::string& id) {
  int n = 0;
  for (size_t at = formation.find(id + "|"); at != std::string::npos; at = formation.find(id + "|", at + 1))
    if (at == 0 || formation[at - 1] == '_') ++n;
  return n;
}

// An insert that finds its pair already in the set reports false: two heroes stand on one seat.
// Heroes still loading are not on the board yet, so callers first wait for PendingPlacements to
// reach 0.
bool SeatsDistinct(Quorbel::FactionBoard& board) {
  std::set<std::pair<int, int>> seats;
  for (const auto& hero : board.Heroes())
    if (!seats.insert({hero->Row(), hero->Col()}).second) return false;
  return true;
}

}  // namespace

TEST(PlayedLevel, RunsFromLoadToWinByBuyingMergingAndFighting) {
  PlayedLevel p(5, Row("G0|G1", "M0|3"), "M0|13");
  ASSERT_EQ(p.w.Level().GetState(), Level::State::DragItem);
  EXPECT_TRUE(p.w.Level().IsLoaded());
  ASSERT_FALSE(p.view.boosters.empty());
  EXPECT_EQ(p.view.boosters.back(), "G0|G1");
  EXPECT_EQ(p.w.Ours().GetBoardHeroFormation(), "M0|13");

  p.Buy("G0");
  p.Buy("G0");
  // A bought hero arrives some frames after its purchase, so the wait is for the loaded M0 plus
  // two bought ones, with nothing left on its way.
  ASSERT_TRUE(p.w.RunUntil([&] { return p.w.Ours().CountHero() == 3 && p.w.Level().PendingPlacements() == 0; }, 600));
  // Two of the three meet; the third stays.
  const int from = p.w.Ours().Grid().SeatNumber({p.w.Ours().GetHeroAt(1)->Row(), p.w.Ours().GetHeroAt(1)->Col()});
  p.Drag(from, 13);
  EXPECT_EQ(CountIn(p.w.Ours().GetBoardHeroFormation(), "M1"), 1);
  EXPECT_TRUE(p.w.Level().IsSavePending());

  ASSERT_TRUE(p.w.Fight());
  EXPECT_TRUE(*p.w.Flow().outcome);
  EXPECT_EQ(p.w.Level().GetState(), Level::State::Win);
  // The fight's start saved the merged board, before anyone fell.
  EXPECT_EQ(CountIn(p.Saved(), "M1"), 1);
  // Three M0 less the two that merged leave one.
  EXPECT_EQ(CountIn(p.Saved(), "M0"), 1);
}

TEST(Placing, TapsFasterThanTheTemplatesLoadNeverShareASeatNorOverfillTheBoard) {
  // Thirteen heroes, two seats free.
  std::string formation;
  for (int seat = 1; seat <= 13; ++seat) formation += (seat > 1 ? "_" : "") + std::string("R0|") + std::to_string(seat);
  // No enemy: the shop's hero has not been loaded yet.
  PlayedLevel p(5, Row("G0", ""), formation);
  ASSERT_EQ(p.w.Ours().CountHero(), 13);
  // 13 standing and 1 on its way make 14 of 15, so there is still room; the second purchase makes
  // 15. CountHero alone would not show this, because the heroes arrive later.
  p.Buy("G0");
  EXPECT_FALSE(p.w.Level().IsFullBoard());
  p.Buy("G0");
  // The HUD asks before it takes the price: the board is full already.
  EXPECT_TRUE(p.w.Level().IsFullBoard());
  p.Buy("G0");
  // Goes past the HUD's question straight to the level, which has to refuse by itself when
  // standing and coming heroes fill the seats.
  p.w.Level().Run(engine::Discard(p.w.Level().AddHeroToGameboard("M0", false)));
  EXPECT_EQ(p.w.Level().PendingPlacements(), 2) << "the templates still load";
  // A save now already holds the heroes on their way.
  p.w.Level().SaveHeroFormation();
  EXPECT_EQ(CountIn(p.Saved(), "M0"), 2);
  ASSERT_TRUE(p.w.RunUntil([&] { return p.w.Level().PendingPlacements() == 0; }, 600));
  p.w.Frames(5);
  EXPECT_EQ(p.w.Ours().CountHero(), 15);
  EXPECT_TRUE(SeatsDistinct(p.w.Ours()));
  EXPECT_EQ(CountIn(p.Saved(), "M0"), 2);
}

TEST(Placing, ADropOnASeatKeptForAComingHeroGoesBack) {
  PlayedLevel p(5, Row("G0", ""), "R0|1");
  p.Buy("G0");
  ASSERT_EQ(p.w.Level().PendingPlacements(), 1);
  // Every other seat is ours to try: only the kept one refuses the drop.
  for (int seat = 2; seat <= 15; ++seat) {
    // The level picks the seat for the bought hero, so the test asks for it rather than naming a
    // number. Seat 1 is left out because R0 stands there.
    if (!p.w.Level().IsSeatReserved(p.w.Ours().Grid().FromSeatNumber(seat))) continue;
    // The kept seat still looks empty on the board. Were the drop taken, the arriving hero would
    // land on R0, which the check for distinct seats at the end would catch.
    p.Drag(1, seat);
    EXPECT_NE(p.w.HeroOn(p.w.Ours(), 1), nullptr);
  }
  ASSERT_TRUE(p.w.RunUntil([&] { return p.w.Level().PendingPlacements() == 0; }, 600));
  EXPECT_TRUE(SeatsDistinct(p.w.Ours()));
}

TEST(Saving, OnceTheFightHasBegunNothingComesOnTheBoardAndNothingIsSaved) {
  PlayedLevel p(5, Row("G0", "M0|3"), "M0|13_R0|1");
  p.Drag(1, 5);
  ASSERT_TRUE(p.w.Level().IsSavePending());
  p.w.Level().StartFight();
  EXPECT_EQ(p.Saved(), "M0|13_R0|5") << "the pending save is made as the fight starts";
  EXPECT_TRUE(p.w.Level().IsFullBoard()) << "so the strip keeps its heroes";
  p.w.Level().Run(engine::Discard(p.w.Level().AddHeroToGameboard("M0", false)));
  p.w.Frames(10);
  EXPECT_EQ(p.w.Ours().CountHero(), 2);
  // Plays the part of a death in the fight. If the save below were carried out, R0 would be gone
  // from the player's saved board.
  p.w.Ours().RemoveHero(p.w.HeroOn(p.w.Ours(), 5));
  p.w.Level().SaveHeroFormation();
  EXPECT_EQ(p.Saved(), "M0|13_R0|5");
}

TEST(Saving, APendingSaveIsMadeWhenTheLevelIsLeft) {
  PlayedLevel p(5, Row("G0", "M0|3"), "M0|13");
  p.Drag(13, 12);
  ASSERT_TRUE(p.w.Level().IsSavePending());
  p.w.Level().EndLevel();
  EXPECT_EQ(p.Saved(), "M0|12");
}

TEST(Storage, ADropOnTheStripStoresTheHeroAndOnAFullStripStillSavesTheMoveOrMerge) {
  PlayedLevel p(5, Row("G0", "M0|3"), "M0|13_R0|1");
  UserProfile& profile = p.w.Hub().GetUserProfile();
  // From here on the view says that a drop is over the strip, whatever seat it is released on.
  // That is why a drag from seat 1 to seat 1 still stores the hero.
  p.view.overStorage = true;
  const int stored = profile.StorageCount();
  p.Drag(1, 1);
  EXPECT_EQ(profile.StorageCount(), stored + 1);
  EXPECT_EQ(p.Saved(), "M0|13") << "saved at once";

  while (profile.AddToStorage("R0", false)) {
  }
  p.Drag(13, 14);
  EXPECT_EQ(p.w.Ours().GetBoardHeroFormation(), "M0|14");
  // Unlike storing, a move on the board is saved after a delay, so frames must pass before the
  // profile is read.
  p.w.Frames(40);
  EXPECT_EQ(p.Saved(), "M0|14");

  // A merge made by a drop on the full strip is saved as well.
  PlayedLevel merging(5, Row("G0", "M0|3"), "M0|13_M0|12");
  UserProfile& full = merging.w.Hub().GetUserProfile();
  while (full.AddToStorage("R0", false)) {
  }
  merging.view.overStorage = true;
  merging.Drag(13, 12);
  EXPECT_EQ(merging.w.Ours().GetBoardHeroFormation(), "M1|12");
  merging.w.Frames(40);
  EXPECT_EQ(merging.Saved(), "M1|12");
}

TEST(ChestHeroes, FillTheFreeSeatsAndTheRestGoToStorageInOneSaveWithTheEmptiedList) {
  std::string formation;
  for (int seat = 1; seat <= 14; ++seat) formation += (seat > 1 ? "_" : "") + std::string("R0|") + std::to_string(seat);
  // 14 seats are taken, so M1 gets the last one and M2 and M3 go to storage in that order, which
  // puts M3 at the end.
  PlayedLevel p(5, Row("G0", "M0|3"), formation, {"M1", "M2", "M3"});
  UserProfile& profile = p.w.Hub().GetUserProfile();
  EXPECT_EQ(p.w.Ours().CountHero(), 15);
  EXPECT_EQ(CountIn(p.Saved(), "M1"), 1);
  EXPECT_TRUE(profile.TemporaryHeroes().empty());
  EXPECT_EQ(profile.GetStorageItemAt(profile.StorageCount() - 1), "M3");
  EXPECT_TRUE(p.w.Hub().IsStorageActive());
}

TEST(Outcome, AFightWithAnEmptySideIsDecidedAtOnceAndThenFightAndSkipDoNothing) {
  PlayedLevel p(5, Row("G0", ""), "M0|13");
  p.w.Level().StartFight();
  EXPECT_EQ(p.w.Level().GetState(), Level::State::Win);
  // Read after the win, so that a later difference can come only from the two calls below. They
  // must leave state and gold alone, or a decided fight could pay twice.
  const int gold = p.w.Hub().GetUserProfile().InGameCurrency();
  p.w.Level().SkipBattle();
  p.w.Level().StartFight();
  EXPECT_EQ(p.w.Level().GetState(), Level::State::Win);
  EXPECT_EQ(p.w.Hub().GetUserProfile().InGameCurrency(), gold);

  PlayedLevel empty(5, Row("G0", "M0|3"), "");
  empty.w.Level().StartFight();
  EXPECT_EQ(empty.w.Level().GetState(), Level::State::Lose);
}

TEST(IdleHint, OneWaitsAtATimeAndItShowsOnceTheHudAnswers) {
  PlayedLevel p(5, Row("G0", "M0|3"), "M0|13");
  // About four seconds with a HUD that does not answer: no second hint is asked for while the
  // first waits.
  p.w.Frames(60 * 4);
  EXPECT_EQ(p.view.tapHintsAsked, 1);
  EXPECT_FALSE(p.view.tapHand);
  p.view.answerHints = true;
  p.w.Frames(3);
  EXPECT_TRUE(p.view.tapHand);
}

TEST(Saving, ASkipBeforeTheFightKeepsTheLastMoveAndTheHeroStillComing) {
  // No enemy: the shop's hero has not been loaded yet, so a purchase is still on its way.
  const struct {
    const char* what;
    bool move, buy;
    // A prefix, because the level chooses the seat of the bought M0: "R0|1_M0|" leaves its number
    // open.
    const char* saved;
  } cases[] = {
      {"a move waiting for its save", true, false, "R0|2"},
      {"a hero paid for, its template still loading", false, true, "R0|1_M0|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayedLevel p(5, Row("G0", ""), "R0|1");
    if (c.move) p.Drag(1, 2);
    if (c.buy) p.Buy("G0");
    ASSERT_TRUE(p.w.Level().IsSavePending() || p.w.Level().PendingPlacements() > 0);
    p.w.Level().SkipBattle();
    ASSERT_TRUE(p.w.Level().IsOutcomeDecided());
    p.w.RunUntil([&] { return p.w.Level().PendingPlacements() == 0; }, 600);
    p.w.Level().EndLevel();
    EXPECT_TRUE(p.Saved().starts_with(c.saved)) << p.Saved();
  }
}

TEST(Saving, LeavingWhileABoughtHeroStillLoadsSavesItOnItsSeat) {
  // No enemy: the shop's hero has not been loaded yet.
  const struct {
    const char* how;
    void (*leave)(Level&);
  } cases[] = {
      {"the app goes to the background", [](Level& level) { level.OnApplicationPause(true); }},
      {"the level ends", [](Level& level) { level.EndLevel(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    PlayedLevel p(5, Row("G0", ""), "R0|1");
    p.Buy("G0");
    ASSERT_EQ(p.w.Level().PendingPlacements(), 1);
    c.leave(p.w.Level());
    EXPECT_EQ(CountIn(p.Saved(), "M0"), 1) << p.Saved();
  }
}

TEST(ChestHeroes, APauseWhileTheyArePlacedSavesEachInOnePlaceOnly) {
  // Built by hand because PlayedLevel has already reached DragItem when its constructor returns,
  // while this test has to stop in the middle of LoadData. The profile is filled before that state
  // is set, as the load takes the formation and the chest heroes from it.
  BattleWorld w;
  UserProfile& profile = w.Hub().GetUserProfile();
  profile.SetAlliesFormations("R0|1");
  profile.SetTemporaryHeroes({"M1", "M2"});
  w.Ours().RemoveAllItems();
  w.Enemy().RemoveAllItems();
  FakeView view;
  w.Level().SetData(Row("G0", ""));
  w.Level().InitHUD(view, &w.Level());
  w.Level().SetState(Level::State::LoadData);
  // The first has come, the second's template still loads.
  ASSERT_TRUE(w.RunUntil([&] { return w.Ours().CountHero() == 2 && w.Level().PendingPlacements() == 1; }, 600));
  ASSERT_EQ(w.Level().GetState(), Level::State::LoadData);
  w.Level().OnApplicationPause(true);
  const std::vector<std::string> left = profile.TemporaryHeroes();
  // Each id must add up to 1 over the saved formation and the list of heroes still to place. A sum
  // of 0 would mean a hero lost if the app were closed during the pause, and 2 a hero that the
  // next load brings twice.
  for (const std::string id : {"M1", "M2"})
    EXPECT_EQ(CountIn(profile.AlliesFormations(), id) + std::count(left.begin(), left.end(), id), 1)
        << id << " in " << profile.AlliesFormations();
  w.Level().OnApplicationPause(false);
  ASSERT_TRUE(w.RunUntil([&] { return w.Level().GetState() == Level::State::DragItem; }, 600));
  EXPECT_EQ(CountIn(profile.AlliesFormations(), "M1") + CountIn(profile.AlliesFormations(), "M2"), 2);
  EXPECT_TRUE(profile.TemporaryHeroes().empty());
}

TEST(ChestHeroes, ThoseWonDuringTheFightWaitForTheNextLoadAndLeaveTheSavedBoardAlone) {
  // A daily chest claimed under the fight hands its heroes over as its popup
  // hides: by then the board lacks its dead, and may be empty.
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // The enemy row settles the result: one M0 falls to the two heroes, while three M4 beat them.
    PlayedLevel p(5, Row("G0", won ? "M0|3" : "M4|1_M4|2_M4|3"), "M1|1_R0|2");
    ASSERT_TRUE(p.w.Fight());
    ASSERT_EQ(*p.w.Flow().outcome, won);
    const std::string saved = p.Saved();
    ASSERT_EQ(CountIn(saved, "M1") + CountIn(saved, "R0"), 2) << saved;
    UserProfile& profile = p.w.Hub().GetUserProfile();
    profile.SetTemporaryHeroes({"M2", "R1"});
    p.w.Await(p.w.Level().AddTemporaryHeroesToBoard());
    // Longer than the 40 frames in which a pending save is made elsewhere in these tests, so a
    // save wrongly asked for would show.
    p.w.Frames(60);
    EXPECT_EQ(p.Saved(), saved);
    EXPECT_EQ(profile.TemporaryHeroes(), (std::vector<std::string>{"M2", "R1"}));
  }
}
