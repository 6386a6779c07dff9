// What a new player sees at each step of the two tutorial levels: the screen
// darkens round the one thing to touch, the heroes and the seat of a drag stand
// bright above it, and a hand shows the gesture until the player makes it. Then,
// on the level after them, presses that come faster than a template loads.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "battle/board/board_item.h"
#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "content/support/game_run.h"
#include "core/profile/user_profile.h"
#include "engine/render/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "support/gl_drivers.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_motion.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/hud/ui_hand_drag.h"

namespace content_test {
namespace {

constexpr glm::ivec2 kScreen{540, 960};  // the driver's default window

bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

/// What the tutorial shows now, read off the level and its HUD.
struct Look {
  bool dark = false;                    // the darkening is up
  bool onBuy = false, onFight = false;  // the hands fixed on the two buttons
  bool dragHand = false;
  bool buyGrown = false, fightGrown = false;  // the two buttons stand in full
  std::vector<int> brightHeroes;              // seats whose heroes draw above the darkening
  std::vector<int> brightSeats;               // seats lit above it
};

Look LookAt(GameRun& run) {
  Look look;
  const Quorbel::HUD* hud = run.Find<Quorbel::HUD>();
  const Quorbel::Level* level = run.Find<Quorbel::Level>();
  if (!hud || !level || !level->OurBoard()) return look;
  look.dark = Shown(hud->blackGameView.Get());
  look.onBuy = Shown(hud->handOnBtnBuy.Get());
  look.onFight = Shown(hud->handOnBtnFight.Get());
  look.dragHand = hud->handDrag && Shown(&hud->handDrag->Owner());
  auto grown = [](const engine::GameObject* button) {
    const Quorbel::PopIn* growing = button ? button->Get<Quorbel::PopIn>() : nullptr;
    return Shown(button) && (!growing || growing->IsDone());
  };
  const Quorbel::PurchaseHeroButton* buy = hud->purchaseButtons.empty() ? nullptr : hud->purchaseButtons[0].Get();
  look.buyGrown = grown(buy ? &buy->Owner() : nullptr);
  look.fightGrown = grown(hud->FightButton ? &hud->FightButton->Owner() : nullptr);
  const Quorbel::FactionBoard& board = *level->OurBoard();
  for (int seat = 1; seat <= board.Grid().SeatCount(); ++seat) {
    const Quorbel::Seat at = board.Grid().FromSeatNumber(seat);
    for (const auto& ref : board.Heroes())
      if (const Quorbel::MergeHero* hero = ref.Get();
          hero && hero->Row() == at.row && hero->Col() == at.col && hero->Owner().layer == engine::Layers::kHighLight)
        look.brightHeroes.push_back(seat);
    const Quorbel::BoardItem* tile = board.GetBoardItem(at.row, at.col);
    const engine::GameObject* plate = tile ? tile->tile.Get() : nullptr;
    const auto* lit = plate ? plate->Get<engine::MeshRenderer>() : nullptr;
    if (lit && lit->visible && plate->layer == engine::Layers::kHighLight) look.brightSeats.push_back(seat);
  }
  return look;
}

/// The seat whose screen point is nearest a canvas point.
int NearestSeat(GameRun& run, glm::vec2 canvasPoint) {
  const Quorbel::Level* level = run.Find<Quorbel::Level>();
  const Quorbel::FactionBoard* board = level ? level->OurBoard() : nullptr;
  if (!board) return 0;
  int best = 0;
  float nearest = 1e9f;
  for (int seat = 1; seat <= board->Grid().SeatCount(); ++seat) {
    const auto at = level->GetUIPosition(board->Grid().Centre(board->Grid().FromSeatNumber(seat)));
    if (!at) continue;
    const float d = glm::distance(*at, canvasPoint);
    if (d < nearest) nearest = d, best = seat;
  }
  return best;
}

glm::vec2 PixelOf(GameRun& run, int seat) {
  const Json at = run.Do("where " + std::to_string(seat))["at"];
  return {at[0].get<float>(), at[1].get<float>()};
}

/// The brightness (0..765) of the drawn frame round a pixel.
int Brightness(const engine::Image& image, glm::vec2 pixel) {
  int sum = 0, n = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = std::clamp(static_cast<int>(pixel.x) + dx, 0, image.width - 1);
      const int y = std::clamp(static_cast<int>(pixel.y) + dy, 0, image.height - 1);
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      sum += p[0] + p[1] + p[2];
      ++n;
    }
  return sum / n;
}

struct DragStep {
  int level, from, to;
  std::vector<int> brightHeroes;
  std::vector<int> darkNeighbours;  // empty seats beside the target, off the hand's way
  const char* buy;
};

/// One tutorial level from the buy to the fight, looking at each step.
void PlayTutorialLevel(GameRun& run, const DragStep& step) {
  SCOPED_TRACE("level " + std::to_string(step.level));
  // A hand never points at a button that is not there yet, or still growing in.
  auto handsOnGrownButtons = [&](const char* when) {
    const Look now = LookAt(run);
    EXPECT_TRUE(!now.onBuy || now.buyGrown) << when;
    EXPECT_TRUE(!now.onFight || now.fightGrown) << when;
  };
  Json state;
  for (int i = 0; i < 400 && !HasControl(state = run.Do("wait 0.05"), step.buy); ++i)
    handsOnGrownButtons("at the start");
  ASSERT_TRUE(HasControl(state, step.buy));
  for (int i = 0; i < 6; ++i) {
    run.Do("wait 0.05");
    handsOnGrownButtons("as the buy button grows in");
  }
  Look look = LookAt(run);
  EXPECT_TRUE(look.dark && look.onBuy) << "the buy step points at the shop";
  EXPECT_FALSE(look.dragHand || look.onFight);

  run.Do(std::string("tap ") + step.buy);
  run.Do("wait 1");
  look = LookAt(run);
  EXPECT_TRUE(look.dark);
  EXPECT_FALSE(look.onBuy || look.onFight);
  EXPECT_EQ(look.brightHeroes, step.brightHeroes);
  EXPECT_EQ(look.brightSeats, std::vector<int>{step.to});
  ASSERT_TRUE(look.dragHand) << "a hand shows the drag";
  const Quorbel::UIHandDrag& hand = *run.Find<Quorbel::HUD>()->handDrag;
  EXPECT_EQ(NearestSeat(run, hand.StartPosition()), step.from);
  EXPECT_EQ(NearestSeat(run, hand.DestPosition()), step.to);

  // The hand goes round and round while the player waits.
  std::vector<Quorbel::UIHandDrag::State> seen;
  for (int i = 0; i < 30; ++i) {
    run.Do("wait 0.25");
    if (seen.empty() || seen.back() != hand.GetState()) seen.push_back(hand.GetState());
  }
  EXPECT_GE(std::count(seen.begin(), seen.end(), Quorbel::UIHandDrag::State::MOVING), 2) << "it loops";

  // What the player sees: the target seat stands out of the darkened board.
  const auto shot = std::filesystem::temp_directory_path() / "quorbel_tutorial_step.png";
  run.Do("shot " + shot.string());
  std::filesystem::remove(shot);
  test_support::PinLoadedGlDrivers();
  const engine::Image frame = run.driver->Game().DrawToImage(kScreen);
  if (!frame.rgba.empty()) {
    const int lit = Brightness(frame, PixelOf(run, step.to));
    for (int neighbour : step.darkNeighbours)
      EXPECT_GT(lit, Brightness(frame, PixelOf(run, neighbour)) * 3 / 2) << "seat " << neighbour;
  }

  // Held, the hero hides the hand; a drop anywhere else brings it back.
  const glm::vec2 from = PixelOf(run, step.from);
  const glm::vec2 wrong = PixelOf(run, 1);
  run.Do("press " + std::to_string(from.x) + " " + std::to_string(from.y));
  run.Do("move " + std::to_string(from.x) + " " + std::to_string(from.y - 30));
  run.Do("move " + std::to_string(wrong.x) + " " + std::to_string(wrong.y));
  look = LookAt(run);
  EXPECT_FALSE(look.dragHand) << "no hand while a hero is held";
  EXPECT_TRUE(look.dark);
  run.Do("release");
  run.Do("wait 0.5");
  look = LookAt(run);
  EXPECT_TRUE(look.dragHand && look.dark) << "the step is shown again";
  EXPECT_EQ(look.brightSeats, std::vector<int>{step.to});

  run.Do("drag " + std::to_string(step.from) + " " + std::to_string(step.to));
  for (int i = 0; i < 10; ++i) {
    state = run.Do("wait 0.05");
    handsOnGrownButtons("as the fight button grows in");
  }
  look = LookAt(run);
  EXPECT_TRUE(look.dark && look.onFight) << "the fight step points at the fight button";
  EXPECT_FALSE(look.dragHand);
  EXPECT_TRUE(look.brightHeroes.empty() && look.brightSeats.empty());
  ASSERT_TRUE(HasControl(state, "fight"));

  run.Do("tap fight");
  look = LookAt(run);
  EXPECT_FALSE(look.dark || look.onFight || look.dragHand) << "the fight is watched in full light";
  for (int i = 0; i < 480 && !HasControl(run.Do("wait 0.25"), "decline"); ++i) {
  }
}

TEST(TutorialSteps, EachStepDarkensRoundWhatToTouchAndTheDragIsShownUntilItIsMade) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  PlayTutorialLevel(
      run, {.level = 1, .from = 3, .to = 13, .brightHeroes = {3}, .darkNeighbours = {12, 14}, .buy = "buy:G1"});
  if (testing::Test::HasFatalFailure()) return;
  run.Do("tap decline");
  // On the second the hero to merge with stands bright on the target seat as well.
  PlayTutorialLevel(
      run, {.level = 2, .from = 13, .to = 15, .brightHeroes = {13, 15}, .darkNeighbours = {10}, .buy = "buy:G0"});
}

/// The seats of a formation text, one per hero.
std::vector<std::string> SeatsOf(const std::string& formation) {
  std::vector<std::string> seats;
  for (size_t at = formation.find('|'); at != std::string::npos; at = formation.find('|', at + 1))
    seats.push_back(formation.substr(at + 1, formation.find('_', at) - at - 1));
  return seats;
}

TEST(Placing, TapsFasterThanATemplateLoadsFillEachFreeSeatOnceAndPayOnlyForWhatStands) {
  Install install;
  install.SetRemoteConfig(R"({"StorageLevel": 1})");
  {
    GameRun run(install);
    ASSERT_TRUE(run.WaitForStart());
    PlayTutorialLevel(
        run, {.level = 1, .from = 3, .to = 13, .brightHeroes = {3}, .darkNeighbours = {12, 14}, .buy = "buy:G1"});
    run.Do("tap decline");
    PlayTutorialLevel(
        run, {.level = 2, .from = 13, .to = 15, .brightHeroes = {13, 15}, .darkNeighbours = {10}, .buy = "buy:G0"});
    if (testing::Test::HasFatalFailure()) return;
    run.Do("tap decline");
    run.Do("wait 3");
    run.Do("quit");
  }
  // A new run, in which the swordsman's template has not been loaded yet.
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  Json state;
  for (int i = 0; i < 80 && !HasControl(state = run.Do("wait 0.25"), "buy:G0"); ++i) {
  }
  ASSERT_EQ(state["level"], 3);
  ASSERT_EQ(state["ours"], "R0|1_M1|15");
  Quorbel::Level& level = *run.Find<Quorbel::Level>();
  for (int i = 0; i < 11; ++i)
    level.Run(engine::Discard(level.AddHeroToGameboard("R0", false)));  // two seats stay free
  UserProfile& profile = run.Hub().GetUserProfile();
  profile.AddToStorage("M0", true);
  profile.AddToStorage("M0", true);
  profile.SetInGameCurrency(100000);
  run.Do("wait 1");
  run.Find<Quorbel::HUD>()->RefreshInventory(0);
  ASSERT_TRUE(HasControl(run.Do("tap storage"), "slot:1"));
  const Json strip = run.Do("where slot:1")["at"];
  run.Do("tap storage");
  ASSERT_EQ(level.EmptyBoardCount(), 2);

  // Three buys and two takes from the strip, a press and a release each, with no frame between.
  const Json buy = run.Do("where buy:G0")["at"];
  const int gold = profile.InGameCurrency();
  const int shopLevel = profile.GetShopLevel("G0");
  for (int i = 0; i < 3; ++i) {
    run.Do("press " + to_string(buy[0]) + " " + to_string(buy[1]));
    run.Do("release");
    if (i == 0) EXPECT_EQ(level.PendingPlacements(), 1) << "the next press comes while the template loads";
  }
  run.Do("tap storage");
  for (int i = 0; i < 2; ++i) {
    run.Do("press " + to_string(strip[0]) + " " + to_string(strip[1]));
    run.Do("release");
  }
  state = run.Do("wait 2");

  const std::vector<std::string> seats = SeatsOf(state["ours"]);
  EXPECT_EQ(seats.size(), 15u) << state["ours"];
  EXPECT_EQ(std::set<std::string>(seats.begin(), seats.end()).size(), seats.size()) << "no seat twice";
  const int bought = profile.GetShopLevel("G0") - shopLevel;
  const int taken = 2 - profile.StorageCount();
  EXPECT_EQ(bought + taken, 2) << "the shop and the strip pay for the two that stand, and no more";
  EXPECT_GE(bought, 1);
  EXPECT_EQ(profile.InGameCurrency() < gold, bought > 0);
  EXPECT_EQ(SeatsOf(profile.AlliesFormations()).size(), 15u) << "and the save holds them";
}

}  // namespace
}  // namespace content_test
