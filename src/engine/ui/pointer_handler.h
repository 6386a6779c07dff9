// What a component implements to hear the pointer through the UI. The UI system
// finds a handler by walking up from the graphic that was hit to the first
// active component that takes the kind of event (see ui_system.h).
#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

struct PointerEvent {
  int pointer = 0;
  glm::vec2 position{0.0f};       // pixels from the top left
  glm::vec2 delta{0.0f};          // moved since the last event, pixels
  glm::vec2 pressPosition{0.0f};  // where the press began
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPress() const { return false; }  // down, up and click
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesHover() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press ended: released, or handed to a drag. `click` tells whether it
  /// ended as a click (a release on the same handler without a drag).
  virtual void OnPointerUp(const PointerEvent&, bool click) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
