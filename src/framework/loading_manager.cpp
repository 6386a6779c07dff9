/*
 * Runs a timed bar and closes the loading view when two conditions meet: the bar is full enough
 * and CloseUILoading has been called. Update then hides the view, and the end of its hide
 * animation runs the stored callback.
 */
#include "framework/loading_manager.h"

#include <algorithm>

#include "engine/views/view.h"
#include "framework/ui/general_gui_helper.h"
#include "framework/ui/ui_name_constants.h"

namespace Tervalo::GameFramework::UI {

void LoadingManager::Start() {
  if (!progressBar) progressBar = Get<engine::ui::Image>();
  if (engine::View* view = GeneralGuiHelper::GetGeneralView(UINameConstants::UI_View_Loading))
    view->hideFinished.Subscribe(*this, [this] { OnViewFinishAnimation(); });
}

void LoadingManager::SetBar(float value) {
  if (engine::ui::Image* bar = progressBar.Get()) bar->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void LoadingManager::SetStartLoading(bool start) {
  _startLoading = start;
  if (!start) return;
  // Withdraws any earlier permission, so CloseUILoading has to follow the start. The event is
  // raised last, so a handler may already give it.
  _canCloseLoadingUI = false;
  _currentProgress = 0;
  _currentPercent = 0;
  SetBar(0);
  OnStartLoadingEvent.Raise();
}

void LoadingManager::CloseUILoading(std::function<void()> onCloseCallBack) {
  // A call without a callback keeps the one stored before.
  if (onCloseCallBack) OnLoadingFinish = std::move(onCloseCallBack);
  _canCloseLoadingUI = true;
}

void LoadingManager::Update(float dt) {
  if (!_startLoading) return;
  _currentProgress += dt;
  // With 2 seconds in total, 1 second gives 0.5 and closing is possible from about 1.98. A
  // duration of zero or less counts as full at once.
  _currentPercent = totalLoadDuration > 0 ? _currentProgress / totalLoadDuration : 1.0f;
  SetBar(_currentPercent);
  // Even a load that may close at once lets the bar run to its end first.
  if (std::min(_currentPercent, 1.0f) >= kFullEnough && _canCloseLoadingUI) {
    // Cleared before the event, so a load started by a handler keeps its flags.
    _canCloseLoadingUI = false;
    _startLoading = false;
    OnEndLoadingEvent.Raise();
    GeneralGuiHelper::HideGeneralGUI(UINameConstants::UI_View_Loading);
  }
}

void LoadingManager::OnViewFinishAnimation() {
  // Emptied before the call, so the callback runs once and may store a successor.
  if (auto finish = std::exchange(OnLoadingFinish, nullptr)) finish();
}

}  // namespace Tervalo::GameFramework::UI
