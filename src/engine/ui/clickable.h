// A bare control: a press target that calls `onClick` on each click, with no
// look of its own. Popups use it for their overlay and their tap-anywhere catcher.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Clickable final : public Component, public PointerHandler {
 public:
  Event<> onClick;

  bool TakesPress() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace engine::ui
