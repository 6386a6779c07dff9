// The level's own decisions: a skipped fight, the outcome, and the player's
// hand picking up and dropping heroes.
#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "engine/physics/pointer_picker.h"
#include "engine/render/camera.h"

using namespace battle_test;
using Quorbel::Level;

// The skip works out how long each side would stand and pays one gold per point of damage dealt
// until then. M0 has 120 health and deals 20 a second, so two of them fall after the same 6 s, and
// the tie is lost with 6 x 20 = 120 gold. Against M5 it lasts 120 / 820 = 0.146 s and deals 2.9,
// which pays 3.
TEST(SkipBattle, TheSideThatWouldFallFirstLosesAndTheDamageDoneUntilThenPays) {
  const struct {
    const char* ours;
    const char* enemy;
    Level::State result;
    int gold;
  } cases[] = {
      {"M1|13", "M0|3", Level::State::Win, 120},   // wins in 120 / 42 s, dealing 42 a second
      {"M0|13", "M0|3", Level::State::Lose, 120},  // a tie loses
      {"", "M0|3", Level::State::Lose, 0},         // no attack at all
      {"M0|13", "M5|3", Level::State::Lose, 3},    // falls in 120 / 820 s, dealing 20 a second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ours) + " against " + c.enemy);
    BattleWorld w;
    w.Place(c.ours, c.enemy);
    const int gold = w.Hub().GetUserProfile().InGameCurrency();
    w.Level().SkipBattle();
    EXPECT_EQ(w.Level().GetState(), c.result);
    EXPECT_EQ(w.Level().CashEarned(), c.gold);
    EXPECT_EQ(w.Hub().GetUserProfile().InGameCurrency() - gold, c.gold);
    // The level's state has changed already, but the flow may hear of the outcome some frames
    // later.
    ASSERT_TRUE(w.RunUntil([&] { return w.Flow().outcome.has_value(); }, 200));
    EXPECT_EQ(*w.Flow().outcome, c.result == Level::State::Win);
  }
}

TEST(Boards, StandOnWholeUnitsWhateverTheLevelsSizes) {
  BattleWorld w;
  Level& level = w.Level();
  level.boardWidth = 11;
  level.boardHigh = 7;
  level.boardMidSperate = 3;
  level.SetUpBoards();
  // Whole division throughout: 11 / 2 = 5 puts both boards at x = -5, half the gap, 3 / 2 = 1,
  // puts the enemy at z = 1, and ours, 7 deep, at -1 - 7 = -8. A seat is 11 / 5 by 7 / 3, so 2 x
  // 2, and the middle of the first lies one unit in from the corner.
  EXPECT_EQ(w.Enemy().Owner().transform.Position(), glm::vec3(-5, 0, 1));
  EXPECT_EQ(w.Ours().Owner().transform.Position(), glm::vec3(-5, 0, -8));
  EXPECT_EQ(w.Ours().GetPositionByRowCol(0, 0), glm::vec3(-4, 0, -7));  // seats of 2 x 2
}

TEST(Outcome, BothBoardsEmptyAtOnceIsAWin) {
  BattleWorld w;
  w.Place("M0|13", "M0|3");
  w.Level().StartFight();
  w.Ours().RemoveHero(w.HeroOn(w.Ours(), 13));
  w.Enemy().RemoveHero(w.HeroOn(w.Enemy(), 3));
  w.Level().CheckWinLose();
  EXPECT_EQ(w.Level().GetState(), Level::State::Win);
  // A second check reaches the same result; the level logs the repeated state and stays as it is.
  w.Level().CheckWinLose();
  EXPECT_TRUE(w.Log().Has("newState same with state"));
  EXPECT_EQ(w.Level().GetState(), Level::State::Win);
}

TEST(PlayersHand, PressingDraggingAndReleasingMergesTwoEqualHeroes) {
  BattleWorld w;
  engine::PointerPicker picker(w.World());
  engine::GameObject& eye = w.World().CreateObject("Camera");
  auto& camera = eye.Add<engine::Camera>();
  eye.transform.SetPosition({0, 14, -20});
  eye.transform.LookAt({0, 0, -5});
  w.Level().mainCamera = &camera;
  w.Place("M0|13_M0|11", "");
  const glm::ivec2 screen = w.World().input.ScreenSize();
  // Viewport y grows upwards and pixel y downwards, hence the 1 - v.y: on a screen 1000 high, 0.25
  // becomes pixel 750.
  auto pixel = [&](glm::vec3 at) {
    const glm::vec3 v = camera.WorldToViewportPoint(at, screen);
    return glm::vec2(v.x * static_cast<float>(screen.x), (1 - v.y) * static_cast<float>(screen.y));
  };
  const glm::vec3 from = w.HeroOn(w.Ours(), 11)->Position() + glm::vec3(0, 0.5f, 0);
  const glm::vec3 to = w.HeroOn(w.Ours(), 13)->Position();
  w.World().input.QueuePress(0, pixel(from));
  w.Frames(2);
  ASSERT_TRUE(w.Level().IsDraggingHero());
  EXPECT_EQ(w.Level().SelectedHero()->State(), Quorbel::HeroState::SELECT_HERO);
  w.World().input.QueueMove(0, pixel(to));
  w.Frames(2);
  EXPECT_NEAR(glm::distance(w.Level().SelectedHero()->Position(), to), 0.0f, 0.05f) << "under the pointer";
  w.World().input.QueueRelease(0, pixel(to));
  w.Frames(5);
  EXPECT_FALSE(w.Level().IsDraggingHero());
  EXPECT_EQ(w.Ours().GetBoardHeroFormation(), "M1|13");
}
