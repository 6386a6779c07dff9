/*
 * Each call looks the view up again through the current world's view manager, so no view is held
 * between calls. The General variants fill in the base category and pass on to the Single ones,
 * which do the work. A show sets the content key, then the data, then shows the view; a hide hides
 * the view and, on request, has its behaviour destroy the content. The overlay calls skip a
 * missing view without logging it.
 */
#include "framework/ui/general_gui_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/views/view.h"
#include "engine/views/view_manager.h"
#include "framework/loading_manager.h"
#include "framework/ui/ui_behavior_base.h"
#include "framework/ui/ui_name_constants.h"

namespace Tervalo::GameFramework::UI {

namespace {

// Null both when no world is current and when the world has no view manager; GetView turns either
// into a null view, so callers have one case to handle.
engine::ViewManager* Views() {
  engine::World* world = engine::World::Current();
  return world ? world->Service<engine::ViewManager>() : nullptr;
}

void LogMissingView(std::string_view category, std::string_view name) {
  engine::LogError("View name: " + std::string(name) + " in Category: " + std::string(category) + " is not available");
}

void LogMissingBehaviour(std::string_view name) {
  engine::LogError("Missing UIBehaviorBase Script at UIView: " + std::string(name));
}

}  // namespace

engine::View* GeneralGuiHelper::GetView(std::string_view category, std::string_view viewName) {
  engine::ViewManager* views = Views();
  return views ? views->GetView(category, viewName) : nullptr;
}

engine::View* GeneralGuiHelper::GetGeneralView(std::string_view viewName) {
  return GetView(UINameConstants::UI_View_Base_Category, viewName);
}

void GeneralGuiHelper::ShowGeneralGUI(std::string_view viewName, bool isInstant, const ViewData& data) {
  ShowSingleGUI(UINameConstants::UI_View_Base_Category, viewName, isInstant, data);
}

void GeneralGuiHelper::ShowSingleGUI(std::string_view category, std::string_view viewName, bool isInstant,
                                     const ViewData& data) {
  engine::View* view = GetView(category, viewName);
  if (!view) {
    LogMissingView(category, viewName);
    return;
  }
  // The key is the view name without its category, so views of the same name in two categories
  // share one content address.
  if (auto* behaviour = view->Get<UIBehaviorBase>()) {
    // The load completes in a later frame: the data is in place before it.
    behaviour->SetGUIByPrefabKey(std::string(viewName));
    if (!data.Empty()) behaviour->SetAdditionalData(data);
  } else {
    LogMissingBehaviour(viewName);
  }
  // Runs even when no behaviour was found: the view still appears, just without loaded content.
  view->Show(isInstant);
}

void GeneralGuiHelper::HideGeneralGUI(std::string_view viewName, bool isInstant, bool destroyPrefab) {
  HideSingleGUI(UINameConstants::UI_View_Base_Category, viewName, isInstant, destroyPrefab);
}

void GeneralGuiHelper::HideSingleGUI(std::string_view category, std::string_view viewName, bool isInstant,
                                     bool destroyPrefab) {
  engine::View* view = GetView(category, viewName);
  if (view) view->Hide(isInstant);
  // Without destroyPrefab a missing view goes unlogged, and the content stays built until the next
  // show replaces it.
  if (!destroyPrefab) return;
  if (!view) {
    LogMissingView(category, viewName);
  } else if (auto* behaviour = view->Get<UIBehaviorBase>()) {
    behaviour->OnGUIHide();
  } else {
    LogMissingBehaviour(viewName);
  }
}

void GeneralGuiHelper::ShowDarkenOverlayGUI() {
  if (engine::View* view = GetGeneralView(UINameConstants::UI_View_DarkenOverlay); view && view->IsHidden())
    view->Show();
}

void GeneralGuiHelper::HideDarkenOverlayGUI() {
  if (engine::View* view = GetGeneralView(UINameConstants::UI_View_DarkenOverlay); view && view->IsVisible())
    view->Hide();
}

void GeneralGuiHelper::ShowLoadingView() {
  engine::View* view = GetGeneralView(UINameConstants::UI_View_Loading);
  if (!view) {
    LogMissingView(UINameConstants::UI_View_Base_Category, UINameConstants::UI_View_Loading);
    return;
  }
  view->Show();
  // The view is shown whether or not a LoadingManager exists; without one the bar is simply not
  // started.
  if (LoadingManager* loading = LoadingManager::Instance()) loading->SetStartLoading(true);
}

}  // namespace Tervalo::GameFramework::UI
