#include "content/services/service_views.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/loading_manager.h"
#include "framework/ui/pop_up_manager.h"
#include "framework/ui/ui_behavior_base.h"
#include "framework/ui/ui_name_constants.h"

namespace content {

namespace ui = engine::ui;
using Tervalo::GameFramework::UI::LoadingManager;
using Tervalo::GameFramework::UI::UINameConstants;

namespace {

// ---- the info popup ---------------------------------------------------------------
constexpr glm::vec2 kInfoPanel{860, 720};
constexpr float kMessageY = 60;
constexpr glm::vec2 kMessageBox{740, 260};
constexpr float kSmallTitleY = -120;
constexpr float kOkY = -250;

// ---- the loading view ----------------------------------------------------------------
constexpr glm::vec2 kLoadingPanel{720, 400};
constexpr float kLoadingTextY = 70;
constexpr float kBarY = -70;
constexpr glm::vec2 kBarSize{560, 56};
constexpr glm::vec2 kCoinSize{110, 110};
constexpr float kCoinX = -250;
constexpr float kSweepSeconds = 1.4f;  // one sweep of the waiting bar
constexpr float kBobHeight = 10;       // canvas units the coin bobs
constexpr float kBobSpeed = 5;         // radians a second
// Above the game's screens and popups, below the info popup that may follow it.
constexpr int kLoadingSortOrder =
    (engine::ViewManager::kSortOrders[static_cast<int>(engine::ViewManager::Layer::Popups)] +
     engine::ViewManager::kSortOrders[static_cast<int>(engine::ViewManager::Layer::Info)]) /
    2;

/// Keeps the loading view alive while it waits: the coin bobs, and the bar
/// sweeps unless the timed loading bar is filling it.
class LoadingPulse final : public engine::Component {
 public:
  engine::Ref<ui::Image> bar;
  engine::Ref<ui::RectTransform> coin;
  engine::Ref<LoadingManager> timed;

  void Update(float dt) override {
    // Real time: the game may stand still behind an ad while this shows.
    clock += GetWorld().time.unscaledDeltaTime;
    if (auto* c = coin.Get()) c->anchoredPosition.y = kLoadingTextY + kBobHeight * std::sin(clock * kBobSpeed);
    const LoadingManager* manager = timed.Get();
    if (manager && manager->StartLoading()) return;
    if (auto* b = bar.Get()) b->fillAmount = std::fmod(clock / kSweepSeconds, 1.0f);
  }

 private:
  float clock = 0;
};

}  // namespace

void BuildInfoPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();  // the manager has given it its darkening
  // A title the popup replaces; the ribbon and its label come with the panel.
  engine::GameObject& panel = ui::AddPanel(root, {.size = kInfoPanel, .title = " "});
  popup.container = &panel;
  engine::GameObject* title = panel.Find("title/title");
  popup.labels.emplace_back(title ? title->Get<ui::Text>() : nullptr);
  popup.labels.emplace_back(&ui::AddLabel(
      panel, {.at = {0, kMessageY}, .style = ui::text::kInkBody, .size = kMessageBox, .name = "message"}));
  popup.labels.emplace_back(&ui::AddLabel(panel, {.at = {0, kSmallTitleY}, .style = ui::text::kSmall, .name = "note"}));
  popup.buttons.emplace_back(
      &ui::AddButton(panel, {.name = "ok", .at = {0, kOkY}, .skin = ui::skin::kGreen, .text = "OK"}));
}

void BuildLoadingView(engine::GameObject& root) {
  root.Add<Tervalo::GameFramework::UIBehaviorBase>();  // its content is built here, not loaded
  auto& layer = root.Add<ui::Canvas>();
  layer.overrideSorting = true;
  layer.sortOrder = kLoadingSortOrder;
  ui::AddOverlay(root);
  engine::GameObject& panel = ui::AddPanel(root, {.size = kLoadingPanel, .name = "loading"});
  ui::AddLabel(panel, {.at = {40, kLoadingTextY}, .style = ui::text::kTitle, .text = "LOADING", .name = "text"});
  auto& coin = ui::AddImage(panel, {.sprite = ui::skin::kCoin, .at = {kCoinX, kLoadingTextY}, .size = kCoinSize});

  ui::AddImage(
      panel,
      {.sprite = ui::skin::kSliderTrack, .at = {0, kBarY}, .size = kBarSize, .name = "track", .preserveAspect = false});
  auto& bar = ui::AddImage(
      panel,
      {.sprite = ui::skin::kSliderFill, .at = {0, kBarY}, .size = kBarSize, .name = "bar", .preserveAspect = false});
  bar.type = ui::Image::Type::Filled;
  bar.fillAmount = 0;

  auto& timed = panel.Add<LoadingManager>();
  timed.progressBar = &bar;
  auto& pulse = root.Add<LoadingPulse>();
  pulse.bar = &bar;
  pulse.coin = coin.Get<ui::RectTransform>();
  pulse.timed = &timed;
}

void AddServiceViews(engine::ViewManager& views) {
  if (views.GetView(UINameConstants::UI_View_Base_Category, UINameConstants::UI_View_Loading)) return;
  views.RegisterPopup(std::string(Tervalo::GameFramework::PopUpManager::PopupName), BuildInfoPopup);
  views.AddView(std::string(UINameConstants::UI_View_Base_Category), std::string(UINameConstants::UI_View_Loading),
                BuildLoadingView);
}

}  // namespace content
