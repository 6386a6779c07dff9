// The level's screens as a player meets them, on a tall phone, a squat one and
// a tablet: every control whole on the screen, big enough to touch, clear of
// the others and of the board's seats, and every text inside its box. With
// QUORBEL_UI_SHOTS set to a folder, each screen is also drawn there as a PNG
// over a stand-in board.
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "ui/bars/gold_bar.h"
#include "ui/bars/hp_bar.h"
#include "ui/hud/hud.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/support/board_backdrop.h"
#include "ui/support/hud_stage.h"

namespace ui_test {
namespace {

// A screen size in pixels, with the name used for it in failure messages and picture files.
struct Screen {
  glm::ivec2 size;
  const char* name;
};
// By CanvasScale() these give canvases of 1080 x 1920, 1080 x 2520 and 1440 x 1920 units: the
// reference, one grown in height and one grown in width.
constexpr Screen kScreens[] = {{{540, 960}, "540x960"}, {{540, 1260}, "540x1260"}, {{768, 1024}, "768x1024"}};

/// The reward layer's daily button, standing in its slot.
struct StubDailyButton : Quorbel::HudDailyButton {
  // Does nothing, so the button stays as the test set it.
  void CheckActive() override {}
};

// The fixture puts a level into a state, and Look() then checks that state at each size. Look()
// cannot know which controls ought to be there, so the tests ask Reachable() for the ones that
// matter.
class Screens : public HudStage {
 protected:
  Screens() { AddBoardBackdrop(world); }

  /// The fullest screen of a level: storage, skip, cards, bonus, cheat and the daily reward all on.
  void StartFullLevel() {
    // Level index 9 is too early for the storage box to show by itself, so it is unlocked here.
    Profile().SetIsActiveChest(true);
    hub->SetSkipFunction(true);
    hub->ActiveCheat();
    Start(9, 12345);
    auto& daily = engine::ui::AddButton(
        *hud->dailySlot,
        {.name = "daily", .skin = engine::ui::skin::kOrange, .icon = engine::ui::skin::kChest, .size = glm::vec2(150)});
    // The HUD is handed the stub on the same object as the visible button, so the slot is filled
    // without the reward layer.
    hud->btnDailyReward = &daily.Owner().Add<StubDailyButton>();
    hud->isDailyRewardActive = true;
    mainView->SetLevelText("LEVEL 10");
    mainView->LoadProgressBar(9);
    mainView->SetActiveBtnCollection(true);
    mainView->SetActiveSettingBtn();
    Profile().SetCurrentLevel(GameParams{}.BonusLevel);  // far enough for the bonus level's button
    ShowInitialUi();
    PlaceHeroBars();
  }

  /// Bars over a few heroes, where the board's seats are on the 540 x 960 screen.
  void PlaceHeroBars() {
    // The heights are canvas units from the centre, up being positive: our heroes below, the
    // enemy's above.
    const glm::vec2 ours[] = {{-230, -180}, {0, -180}, {230, -180}, {-120, -420}, {300, -420}};
    const glm::vec2 theirs[] = {{-200, 620}, {200, 620}, {-80, 420}};
    int rank = 1;
    for (glm::vec2 at : ours) {
      Quorbel::HPBar* bar = hud->GetHPBar(false);
      bar->SetLevel(rank);
      bar->SetGroup(rank % 2 ? "G0" : "G1");
      bar->ShowUnitIcon(true);
      bar->UpdatePosition(at);
      // Our bars take ranks 1, 3, 5, 7 and 9; the enemy's go on with 11, 12 and 13, so one- and
      // two-digit numbers are both laid out.
      rank += 2;
    }
    for (glm::vec2 at : theirs) {
      Quorbel::HPBar* bar = hud->GetHPBar(true);
      bar->SetLevel(rank++);
      bar->SetGroup("G1");
      bar->UpdatePosition(at);
      // Only the enemy's bars are kept, for TheFight to switch on later.
      enemyBars.emplace_back(bar);
    }
    Step(2);
  }

  /// Checks the screen as it stands at each size, and draws it when asked to.
  void Look(const std::string& what, bool overBoard = true) {
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(what + " at " + s.name);
      // The stage and the input each hold the screen size. Both must change before the step, or
      // the layout and the touches would disagree.
      screen = s.size;
      world.input.SetScreenSize(s.size);
      Step();
      // The same list goes to Draw(), so the picture shows the layout that was checked.
      engine::DrawList2D list;
      ui.BuildDrawList(list, s.size);
      for (engine::ui::Text* text : world.FindObjectsOfType<engine::ui::Text>())
        EXPECT_TRUE(text->Layout().fits) << "'" << text->Plain() << "' does not fit its box";
      // Rectangles are in pixels and kMinTouch is in canvas units. At 540 x 960 the scale is 0.5,
      // so a control 75 pixels wide counts as 150.
      const float scale = CanvasScale(s.size);
      const auto controls = ui.Controls(s.size);
      for (size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        const glm::vec4 r = c.rect;
        EXPECT_GE(r.x, 0) << c.name;
        EXPECT_GE(r.y, 0) << c.name;
        EXPECT_LE(r.x + r.z, s.size.x + 0.5f) << c.name;
        EXPECT_LE(r.y + r.w, s.size.y + 0.5f) << c.name;
        EXPECT_GE(r.z / scale, engine::ui::kMinTouch - 0.5f) << c.name << " is too narrow";
        EXPECT_GE(r.w / scale, engine::ui::kMinTouch - 0.5f) << c.name << " is too low";
        // An overlay lies over the seats and the other controls on purpose, so it is excused from
        // those two checks, though not from the bounds and size checks.
        const bool catcher = r.z >= s.size.x && r.w >= s.size.y;  // a full-screen overlay
        if (overBoard && !catcher) EXPECT_FALSE(CoversASeat(r, s.size)) << c.name << " covers a seat";
        // Starting after i compares each pair once and no control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
          const glm::vec4 o = controls[j].rect;
          if (catcher || (o.z >= s.size.x && o.w >= s.size.y)) continue;
          // Clear on one side is enough, and a shared edge counts as apart: one control may end at
          // x = 100 where the next begins.
          const bool apart = r.x + r.z <= o.x || o.x + o.z <= r.x || r.y + r.w <= o.y || o.y + o.w <= r.y;
          EXPECT_TRUE(apart) << c.name << " overlaps " << controls[j].name;
        }
      }
      // The arranging screen, for one, becomes arrange-540x960.png in that folder. Without the
      // variable only the checks run.
      if (const char* folder = std::getenv("QUORBEL_UI_SHOTS"))
        Draw(list, s, std::string(folder) + "/" + what + "-" + s.name + ".png");
    }
  }

  void Draw(const engine::DrawList2D& list, const Screen& s, const std::string& file) {
    // The context and renderer are made at the first picture and kept for the rest of the test.
    if (!renderer) {
      std::string error;
      gl = engine::HeadlessGl::Create(&error);
      if (gl) renderer = engine::Renderer::Create(images, &error);
      // The skip returns from Draw() alone, so Look() goes on checking the remaining sizes where
      // nothing can be drawn.
      if (!renderer) GTEST_SKIP() << "no offscreen drawing here: " << error;
    }
    const engine::Image image = renderer->DrawToImage(nullptr, list, s.size);
    // SDL borrows these pixels and does not copy them, so the image must outlive the surface. The
    // row length is four bytes a pixel, and ABGR8888 means bytes in the order R, G, B, A on a
    // little-endian machine.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    // An EXPECT and not an ASSERT, so a failed save still reaches the line that frees the surface.
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << file;
    SDL_FreeSurface(surface);
  }

  // Held as references that can come back empty, so each is tested with Get() before use.
  std::vector<engine::Ref<Quorbel::HPBar>> enemyBars;
  // Declared before the renderer and therefore destroyed after it: the renderer needs its context
  // to the end.
  std::unique_ptr<engine::HeadlessGl> gl;
  std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(Screens, ArrangingTheBoard) {
  StartFullLevel();
  for (const char* name :
       {"buy:G0", "buy:G1", "fight", "skip", "storage", "settings", "collection", "daily", "bonus", "cheat"})
    EXPECT_TRUE(Reachable(name)) << name;
  Look("arrange");
}

TEST_F(Screens, AShortPurseGreysTheShopThenOffersAds) {
  StartFullLevel();
  // From 12345 down to 40 gold, the buttons go from affordable to short, and that starts their
  // delay.
  Profile().SetInGameCurrency(40);
  // The first look falls at 0.4 of the delay. The second wait brings the total to 1.4, well past
  // its end.
  Wait(hub->AdsDelayTimer() * 0.4f);
  Look("delay");
  Wait(hub->AdsDelayTimer());
  Look("ads");
}

TEST_F(Screens, TheFight) {
  StartFullLevel();
  hud->OnStartFight();
  for (auto& ref : enemyBars)
    if (auto* bar = ref.Get()) {
      bar->SetActiveBar(true);
      // The bars are partly filled, so both the fill and the empty part show in the picture.
      bar->SetProgress(0.6f);
    }
  Quorbel::BossHPBar* boss = hud->GetBossHPBar("Iron Bear");
  boss->SetActiveBar(true);
  boss->SetProgress(0.8f);
  boss->SetActiveSkill(true);
  boss->SetSkillProgress(0.4f);
  Quorbel::GoldBar* gold = hud->GetGoldBar();
  gold->UpdatePosition({40, 560});
  gold->ShowGold(35);
  Step(6);
  EXPECT_TRUE(Reachable("speed"));
  EXPECT_TRUE(Reachable("skip"));
  // The fight button must be gone once the fight is on; the speed button is asked for in its
  // place.
  EXPECT_FALSE(Reachable("fight"));
  Look("fight");
}

TEST_F(Screens, TheStorageStrip) {
  // The profile is stocked before the level starts. Three heroes in five slots give a strip with
  // both filled and free cells.
  for (const char* hero : {"M2", "R4", "M7"}) Profile().AddToStorage(hero, true);
  while (Profile().StorageCapacity() < 5) Profile().IncreaseStorageCapacity();
  StartFullLevel();
  hud->ToggleInventory();
  Step(40);
  for (const char* name : {"slot:2", "slot:3", "slot:5", "storage"}) EXPECT_TRUE(Reachable(name)) << name;
  // The open strip must take the fight button away, or the two could compete for the same touches.
  EXPECT_FALSE(Reachable("fight"));
  Look("storage");
}

TEST_F(Screens, TheFirstLevelTeachesBuying) {
  // The parts are switched on one by one here, without the full level's extras: one group to buy,
  // the hand on its button and an unfinished tutorial.
  Start(0, 100, "G1");
  level->tutorialFinished = false;
  hud->ShowHand("BtnBuy");
  hud->ShowButtonsGroup(true);
  mainView->SetLevelText("LEVEL 1");
  mainView->LoadProgressBar(0);
  Step(30);
  EXPECT_TRUE(Reachable("buy:G1"));
  Look("tutorial");
}

TEST_F(Screens, IdleHintsAndADraggedHeroOverTheBox) {
  StartFullLevel();
  // The glide runs between the seats of the first two heroes placed by PlaceHeroBars().
  hud->SetupDragHand({-230, -180}, {0, -180});
  hud->SetHandDragVisible(true);
  Wait(0.8f);  // into the glide
  Look("hint");
  // The hint is put away first, so the second picture shows the drop alone.
  hud->ForceHideAllHands();
  level->dragging = true;  // a hero carried over the storage box
  hud->ShowButtonsGroup(false);
  // The HUD is told directly that the hero is over the box. The storage tests reach the same state
  // by moving the pointer.
  hud->OnEnterInventoryField();
  Wait(0.5f);
  EXPECT_TRUE(hud->IsShowingInventory());
  Look("drop");
}

TEST_F(Screens, TheResult) {
  StartFullLevel();
  // Left active, the level's own controls would be checked for overlap against the result's.
  mainView->Owner().SetActive(false);  // the game hides its view before it shows the result
  level->state = LevelHud::State::Win;
  level->winReward = 150;
  level->cashEarned = 62;
  auto& content = world.Instantiate("Result", Quorbel::templates::BuildResultView,
                                    &views->LayerRoot(engine::ViewManager::Layer::Views));
  auto* result = content.Get<Quorbel::ResultView>();
  // The result gets its data and then its status before the wheel and reward are set up from them.
  result->SetDataParam({game, level});
  result->SetStatus(true);
  result->InitWheelAndReward();
  Step(80);
  EXPECT_TRUE(Reachable("watch"));
  EXPECT_TRUE(Reachable("decline"));
  // The result stands in front of the board, so its controls may cover seats; all the other checks
  // still hold.
  Look("result", false);
}

TEST_F(Screens, ALostResultWithARetryBonus) {
  StartFullLevel();
  mainView->Owner().SetActive(false);
  level->state = LevelHud::State::Lose;
  level->cashEarned = 48;
  auto& content = world.Instantiate("Result", Quorbel::templates::BuildResultView,
                                    &views->LayerRoot(engine::ViewManager::Layer::Views));
  auto* result = content.Get<Quorbel::ResultView>();
  result->SetDataParam({game, level});
  result->SetStatus(false);
  // The retry bonus and its effect go in before the wheel is set up, so the lost screen is checked
  // with its extra parts on.
  result->SetRetryBonusReward(10);
  result->ActiveFxX10();
  result->InitWheelAndReward();
  Step(80);
  Look("result-lose", false);
}

}  // namespace
}  // namespace ui_test
