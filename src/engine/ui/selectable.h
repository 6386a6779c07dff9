// The base of controls: something the player presses. It knows whether it is
// interactable (its own flag and every canvas group above it) and whether it is
// pressed or hovered now. A control that is not interactable still takes the
// press (nothing beneath hears it) but does nothing, and draws in greys.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool greyWhenDisabled = true;

  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  bool IsHovered() const { return hovered; }

  bool TakesPress() const override { return true; }
  bool TakesHover() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { pressed = true; }
  void OnPointerUp(const PointerEvent&, bool) override { pressed = false; }
  void OnPointerEnter() override { hovered = true; }
  void OnPointerExit() override { hovered = false; }
  void OnDisable() override { pressed = hovered = false; }

 protected:
  bool pressed = false;
  bool hovered = false;
};

}  // namespace engine::ui
