// A HUD control that a hint hand can point at: it tells where the hand goes.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class RectTransform;
}

namespace Quorbel {

class TutorialItem : public engine::Component {
 public:
  /// The point the hand's fingertip touches; empty: the control's own centre.
  engine::Ref<engine::ui::RectTransform> handAnchor;

  /// The anchor's centre in canvas units from the canvas centre (the space of
  /// the HUD's hands); zero before the first layout.
  glm::vec2 GetHandPosition() const;
};

}  // namespace Quorbel
