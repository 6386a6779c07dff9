/*
 * A show opens a new popup first, hides the one it replaces, records the new one under PopupName,
 * then wires its button, its hide event and its labels. The button only hides; the OK action hangs
 * on the end of hiding, so closing by button and by replacement reach the same call.
 */
#include "framework/ui/pop_up_manager.h"

#include <memory>
#include <utility>

#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"

namespace Tervalo::GameFramework {

void PopUpManager::ShowPopup(std::string title, std::string message, std::function<void()> onOk,
                             std::string smallTitle) {
  engine::ViewManager* views = GetWorld().Service<engine::ViewManager>();
  engine::Popup* popup = views ? views->ShowInfoPopup(PopupName) : nullptr;
  m_popup = popup;
  if (!popup) return;

  if (auto it = cachedPopUps.find(PopupName); it != cachedPopUps.end()) {
    if (engine::Popup* replaced = it->second.Get()) replaced->Hide();
    cachedPopUps.erase(it);
  }
  cachedPopUps[std::string(PopupName)] = popup;

  popup->hideOnBack = false;
  popup->hideOnClickAnywhere = false;
  popup->hideOnClickContainer = false;
  popup->hideOnClickOverlay = false;

  const engine::Ref<engine::Popup> own(popup);
  const engine::Ref<PopUpManager> self(this);
  popup->SetButtonCallback(0, [own, self] {
    if (engine::Popup* p = own.Get()) p->Hide();
    if (!self) return;
    // Erases the entry only if it is still this popup's own, since a newer popup may have taken
    // the name.
    if (auto it = self->cachedPopUps.find(PopupName); it != self->cachedPopUps.end() && it->second == own)
      self->cachedPopUps.erase(it);
  });
  // Each popup keeps its own action, so a replaced one answers its own caller.
  auto action = std::make_shared<std::function<void()>>(std::move(onOk));
  popup->hideFinished.Subscribe(*popup, [action] {
    // Emptied before it runs, so a repeated hideFinished finds null and does nothing; a null onOk
    // is skipped the same way.
    if (auto run = std::exchange(*action, nullptr)) run();
  });
  popup->SetLabels({std::move(title), std::move(message), std::move(smallTitle)});
}

}  // namespace Tervalo::GameFramework
