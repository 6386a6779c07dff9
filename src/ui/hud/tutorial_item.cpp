/*
 * Finds where a hint hand points: the handAnchor's centre, else the control's own, with zero when
 * neither can be placed.
 */
#include "ui/hud/tutorial_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud_kit.h"

namespace Quorbel {

glm::vec2 TutorialItem::GetHandPosition() const {
  const engine::ui::RectTransform* anchor = handAnchor ? handAnchor.Get() : Get<engine::ui::RectTransform>();
  if (!anchor) return glm::vec2(0.0f);
  return CanvasCentreOf(*anchor).value_or(glm::vec2(0.0f));
}

}  // namespace Quorbel
