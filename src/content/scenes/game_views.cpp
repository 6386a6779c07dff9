#include "content/scenes/game_views.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/data/master_rows.h"
#include "content/heroes/hero_templates.h"
#include "content/services/hub_ports.h"
#include "data/master/memory_database.h"
#include "engine/assets/assets.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/view.h"
#include "engine/views/view_manager.h"
#include "framework/ui/ui_behavior_base.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/bonus/bonus_templates.h"
#include "ui/hud/tutorial_lift.h"
#include "ui/templates/cards_templates.h"
#include "ui/templates/cheat_template.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/rewards_templates.h"
#include "ui/templates/settings_template.h"

namespace content {

namespace ui = engine::ui;
using Names = Tervalo::GameFramework::UI::UINameConstants;

namespace {

constexpr glm::vec4 kDarken{0.02f, 0.01f, 0.05f, 1};  // a level load happens fully behind it
constexpr glm::vec4 kLoadingBack{0.16f, 0.10f, 0.30f, 1};
constexpr float kGameTitleY = 160;
constexpr float kLoadingLineY = -40;
constexpr float kGameTitleSize = 180;
constexpr glm::vec2 kGameTitleBox{960, 240};
constexpr glm::vec2 kLoadingLineBox{800, 120};
constexpr const char* kGameTitle = "QUORBEL";
constexpr const char* kLoadingLine = "LOADING...";
// Above the game's screens (the main view, the result) and the parts of the
// main view that the tutorial lifts, so that a level's load hides them too;
// below the popups.
constexpr int kOverlayOrder = Quorbel::tutorial_lift::kHighest + 10;
constexpr int kGameLoadingOrder = kOverlayOrder + 10;
static_assert(kGameLoadingOrder <
              engine::ViewManager::kSortOrders[static_cast<int>(engine::ViewManager::Layer::Popups)]);

void SortAbove(engine::GameObject& root, int order) {
  auto& layer = root.Add<ui::Canvas>();
  layer.overrideSorting = true;
  layer.sortOrder = order;
}

/// A view that loads its content by its own name on each show.
void BuildLoadedView(engine::GameObject& root) {
  root.Add<Tervalo::GameFramework::UIBehaviorBase>()._allowLoadGUIPrefab = true;
}

/// Keeps the battle's view of the master data alive and provided while it lives.
class LevelContent final : public engine::Component {
 public:
  std::shared_ptr<Quorbel::DatabaseRows> rows;
  void OnDestroy() override {
    engine::World& world = GetWorld();
    if (world.Service<Quorbel::MasterRows>() == rows.get()) world.Provide<Quorbel::MasterRows>(nullptr);
  }
};

}  // namespace

void BuildDarkenOverlay(engine::GameObject& root) {
  root.Add<Tervalo::GameFramework::UIBehaviorBase>();  // built here, not loaded
  SortAbove(root, kOverlayOrder);
  ui::AddOverlay(root, kDarken);
}

void BuildGameLoading(engine::GameObject& root) {
  root.Add<Tervalo::GameFramework::UIBehaviorBase>();  // built here, not loaded
  SortAbove(root, kGameLoadingOrder);
  ui::AddOverlay(root, kLoadingBack);
  // Sized boxes: a label left to its parent's size would shrink to fit a root that has none.
  auto title = ui::text::kReward;
  title.size = kGameTitleSize;
  ui::AddLabel(root,
               {.at = {0, kGameTitleY}, .style = title, .text = kGameTitle, .size = kGameTitleBox, .name = "title"});
  ui::AddLabel(root, {.at = {0, kLoadingLineY},
                      .style = ui::text::kTitle,
                      .text = kLoadingLine,
                      .size = kLoadingLineBox,
                      .name = "loading"});
}

void AddGameViews(engine::ViewManager& views, engine::Assets& assets) {
  const std::string category(Names::UI_View_Base_Category);
  if (views.GetView(category, Names::UI_View_MainGame)) return;
  Quorbel::templates::RegisterViewContents(assets);
  views.AddView(category, std::string(Names::UI_View_MainGame), BuildLoadedView);
  views.AddView(category, std::string(Names::UI_View_Result), BuildLoadedView);
  // The screen-filling views fade: grown or shrunk, they would show their edges.
  for (engine::View* cover : {&views.AddView(category, std::string(Names::UI_View_DarkenOverlay), BuildDarkenOverlay),
                              &views.AddView(category, std::string(Names::View_GameLoading), BuildGameLoading)}) {
    cover->showAnimation.motion = engine::ViewMotion::Fade;
    cover->hideAnimation.motion = engine::ViewMotion::Fade;
  }
  Quorbel::templates::RegisterCardPopups(views);
  Quorbel::templates::RegisterSettingsPopup(views);
  Quorbel::templates::RegisterCheatPopup(views);
  Quorbel::templates::RegisterRewardPopups(views);
  Quorbel::templates::RegisterBonusPopups(views);
}

bool ProvideLevelContent(engine::World& world, engine::GameObject& holder) {
  if (holder.Get<LevelContent>()) return true;
  const HubPorts* ports = world.FindObjectOfType<HubPorts>(true);
  std::shared_ptr<const Quorbel::Data::MemoryDatabase> database = ports ? ports->MasterDatabase() : nullptr;
  auto* assets = world.Service<engine::Assets>();
  if (!database || !assets) return false;
  // The rows also serve the bonus level's rewrite of its enemies' stats, on the hub's own database.
  auto rows = std::make_shared<Quorbel::DatabaseRows>(std::const_pointer_cast<Quorbel::Data::MemoryDatabase>(database));
  std::vector<std::string> ids;
  for (const Quorbel::Data::CharacterData& row : database->CharacterDataTable().All()) ids.push_back(row.ID);
  Quorbel::RegisterLevelTemplates(*assets, *rows, ids);
  auto* models = world.Service<engine::ModelLibrary>();
  auto* portraits = world.Service<engine::PortraitCache>();
  if (models && portraits) Quorbel::RegisterHeroPortraits(*assets, *models, *portraits, *rows, ids);
  world.Provide<Quorbel::MasterRows>(rows.get());
  holder.Add<LevelContent>().rows = std::move(rows);
  return true;
}

}  // namespace content
