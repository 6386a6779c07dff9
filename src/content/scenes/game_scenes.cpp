#include "content/scenes/game_scenes.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "battle/board/board_item.h"
#include "battle/board/faction_board.h"
#include "battle/bonus/bonus_level.h"
#include "battle/environment/env_manager.h"
#include "battle/environment/environment_loader.h"
#include "battle/level/level.h"
#include "battle/tutorial/seat_drag_hint.h"
#include "content/board_camera.h"
#include "content/environments/environments.h"
#include "content/meadow.h"
#include "content/scenes/cards_links.h"
#include "content/scenes/fairy_scene.h"
#include "content/scenes/flow_links.h"
#include "content/scenes/game_views.h"
#include "content/scenes/level_links.h"
#include "content/services/services_boot.h"
#include "content/services/services_scene.h"
#include "core/flow/boot.h"
#include "core/flow/game.h"
#include "core/hub/game_master.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/views/view_manager.h"
#include "framework/ui/position_mapper.h"

namespace content {

namespace {

constexpr const char* kLevelNames[] = {"None", "LoadData", "WaitStart", "DragItem", "Merge", "Fighting", "Win", "Lose"};

// The drags the two tutorials teach: the swordsman forward (seat 3 to 13), then
// onto his equal (seat 13 onto 15).
constexpr Quorbel::Seat kFirstDragFrom{2, 0}, kFirstDragTo{2, 2};
constexpr Quorbel::Seat kSecondDragFrom{2, 2}, kSecondDragTo{4, 2};

constexpr const char* kSeatLightModel = "models/board/seat_light.json";
constexpr float kSeatLightPeriod = 1.2f;  // seconds of one swell of a lit seat
constexpr float kSeatLightSwell = 0.22f;  // how far it swells towards white

/// A seat's lit plate: drawn only while the tutorial has lifted the seat onto
/// the "HighLight" layer, and swelling gently so that the eye finds it.
class SeatLight final : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> plate;

  void LateUpdate(float dt) override {
    engine::MeshRenderer* shown = plate.Get();
    if (!shown) return;
    shown->visible = Owner().layer == engine::Layers::kHighLight;
    time = shown->visible ? std::fmod(time + dt, kSeatLightPeriod) : 0.0f;
    const float swell = 0.5f - 0.5f * std::cos(time / kSeatLightPeriod * 2.0f * glm::pi<float>());
    shown->flash = kSeatLightSwell * swell;
  }

 private:
  float time = 0;
};

/// A tile of our board: the seat, and the plate that lights it for the tutorial.
void BuildOurTile(engine::GameObject& root, const std::shared_ptr<engine::Material>& boardColours) {
  auto& item = root.Add<Quorbel::BoardItem>();
  engine::GameObject& lit = root.CreateChild("lit");
  lit.transform.localScale = glm::vec3(kSeatSize);
  engine::MeshRenderer* plate = engine::AddModel(lit, kSeatLightModel);
  if (!plate) return;
  plate->material = boardColours;
  plate->castShadows = false;
  plate->blobShadowRadius = 0;
  plate->flashColour = glm::vec3(1.0f);
  plate->visible = false;
  lit.Add<SeatLight>().plate = plate;
  item.tile = &lit;
}

/// The tutorial's drag hints under one holder, which the level hides while a hero is held.
void AddTutorialHints(engine::GameObject& levelObject, Quorbel::Level& level) {
  engine::GameObject& hints = levelObject.CreateChild("tutorialHands");
  level.tutorialHands = &hints;
  const auto hint = [&](const char* name, Quorbel::Seat from, Quorbel::Seat to) {
    engine::GameObject& object = hints.CreateChild(name);
    auto& drag = object.Add<Quorbel::SeatDragHint>();
    drag.level = &level;
    drag.from = from;
    drag.to = to;
    object.SetActive(false);
    return &object;
  };
  level.tutorialDrag = hint("tutorialDrag", kFirstDragFrom, kFirstDragTo);
  level.tutorialDragH = hint("tutorialDragH", kSecondDragFrom, kSecondDragTo);
}

/// The stage with one level on it, linked for the flow and for its HUD; the
/// level dresses it in the environment of its block (the bonus level in its
/// own, with its own HUD and no fairy).
void BuildLevelScene(engine::World& world, bool bonus) {
  if (Game* game = world.FindObjectOfType<Game>(true)) ProvideLevelContent(world, game->Owner());
  auto* assets = world.Service<engine::Assets>();
  const StageMaterials materials = assets ? SharedStageMaterials(*assets) : StageMaterials::Fresh();
  BuildStage(world, materials);
  engine::GameObject& environment = world.CreateObject("Environment");
  Quorbel::EnvironmentLoader& envLoader =
      bonus ? environment.Add<Quorbel::BonusEnvironmentLoader>() : environment.Add<Quorbel::EnvironmentLoader>();
  envLoader.materials = materials.InOrder();
  const BoardCameras cameras = AddBoardCamera(world);
  engine::Camera* camera = &cameras.camera;

  engine::GameObject& object = world.CreateObject("Level");
  auto& level = bonus ? object.Add<Quorbel::BonusLevel>() : object.Add<Quorbel::Level>();
  object.Add<LevelLink>().level = &level;
  object.Add<LevelHudLink>().level = &level;
  object.Add<LevelCardsLink>().level = &level;
  level.gamePool = &world.CreateObject("GamePool").Add<Quorbel::GamePool>();
  auto& enemy = object.CreateChild("EnemyBoard").Add<Quorbel::FactionBoard>();
  auto& ours = object.CreateChild("OurBoard").Add<Quorbel::FactionBoard>();
  enemy.tileTemplate = {"Tile", [](engine::GameObject& root) { root.Add<Quorbel::BoardItem>(); }};
  ours.tileTemplate = {"Tile", [board = materials.board](engine::GameObject& root) { BuildOurTile(root, board); }};
  level.factionBoard = &enemy;
  level.factionBoardOur = &ours;
  level.mainCamera = camera;
  level.mCamera = camera;
  level.mergeVC = &cameras.merge;
  level.fightVC = &cameras.fight;
  level.brainCam = &cameras.brain;
  level.hudTemplate = bonus ? BonusLevelHudPrefab() : LevelHudPrefab();
  if (!bonus) level.fairy = &AddFairy(object);
  level.envLoader = &envLoader;
  // The boards meet in the middle of the meadow's tray, 5 x 3 seats a side.
  level.boardWidth = static_cast<int>(5 * kSeatSize);
  level.boardHigh = static_cast<int>(3 * kSeatSize);
  level.boardMidSperate = 0;
  AddTutorialHints(object, level);

  // Hero bars and hint hands are placed on the views' canvas.
  auto& mapper = object.Add<PositionMapper>();
  if (auto* views = world.Service<engine::ViewManager>()) {
    engine::GameObject& canvas = views->LayerRoot(engine::ViewManager::Layer::Views);
    mapper.canvasRect = canvas.Get<engine::ui::Canvas>();
    mapper.canvasScaler = canvas.Get<engine::ui::CanvasScaler>();
  }
}

}  // namespace

void BuildPreloadGlobalServices(engine::World& world) {
  world.Instantiate(kFlowRoot, [](engine::GameObject& root) {
    root.Add<GlobalServices>();  // a second copy of this scene goes at once
    engine::World& world = root.GetWorld();
    if (auto* views = world.Service<engine::ViewManager>())
      if (auto* assets = world.Service<engine::Assets>()) AddGameViews(*views, *assets);
    root.Add<Quorbel::EnvManager>();
    auto& game = root.Add<Game>();
    root.Add<FlowBridge>().game = &game;
    auto& boot = root.Add<Boot>();
    boot.mainGame = &game;
    engine::World& w = root.GetWorld();
    boot.servicesReady = [&w] {
      const ServicesBoot* services = w.FindObjectOfType<ServicesBoot>(true);
      return !services || services->Done();
    };
    if (auto* services = w.FindObjectOfType<ServicesBoot>(true)) game.hub = services->hub;
  });
}

void BuildMainGameScene(engine::World& world) { BuildLevelScene(world, false); }

void BuildBonusGameScene(engine::World& world) { BuildLevelScene(world, true); }

FlowState ReadFlowState(const engine::World& world) {
  FlowState state;
  const Game* game = world.FindObjectOfType<Game>(true);
  if (game && game->GetState() != Game::State::NONE) state.game = Game::StateName(game->GetState());
  if (const ServicesBoot* services = world.FindObjectOfType<ServicesBoot>(true);
      services && services->ProfileLoaded()) {
    if (GameMaster* hub = services->hub.Get()) {
      UserProfile& profile = hub->GetUserProfile();
      state.level = profile.CurrentLevel() + 1;
      for (int i = 0; i < profile.StorageCount(); ++i) state.storage.push_back(profile.GetStorageItemAt(i));
    }
  }
  const Quorbel::Level* level = world.FindObjectOfType<Quorbel::Level>(true);
  if (!level) return state;
  const auto phase = static_cast<size_t>(level->GetState());
  if (phase < std::size(kLevelNames)) state.phase = kLevelNames[phase];
  state.bonus = game && game->IsBonusLevel();
  if (const auto* board = level->OurBoard()) state.ours = board->GetBoardHeroFormation();
  if (const auto* board = level->EnemyBoard()) state.theirs = board->GetBoardHeroFormation();
  return state;
}

}  // namespace content
