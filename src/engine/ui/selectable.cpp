/*
 * Walks up the object tree on each call, so group changes need no notification.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the control's own object; a disabled group blocks nothing.
  for (const GameObject* o = &Owner(); o; o = o->Parent())
    if (auto* group = o->Get<CanvasGroup>(); group && group->IsActiveAndEnabled() && !group->interactable) return false;
  return true;
}

}  // namespace engine::ui
