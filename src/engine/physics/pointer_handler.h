// What a component implements to be pressed, dragged and clicked in the 3D
// world through its collider (see `PointerPicker`). A collider's presses go to
// the handlers on the nearest object, from the collider's own object upwards,
// that has any. Handlers must be active and enabled to hear.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/camera.h"

namespace engine {

class Collider;

struct PointerEvent {
  int pointer = 0;               // the touch; the mouse is 0
  glm::vec2 position{0.0f};      // pixels from the top left
  glm::vec2 delta{0.0f};         // moved since the last frame
  Ray ray;                       // from the main camera through `position`
  glm::vec3 hitPoint{0.0f};      // where the press (or the click) met the collider
  Collider* collider = nullptr;  // the collider pressed; valid during the call
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) {}
  /// Every frame while the press that began here is held, moved or not.
  virtual void OnDrag(const PointerEvent& e) {}
  /// When the press that began here ends, wherever the pointer is.
  virtual void OnPointerUp(const PointerEvent& e) {}
  /// After `OnPointerUp`, when the release is over the collider that was pressed.
  virtual void OnPointerClick(const PointerEvent& e) {}
};

}  // namespace engine
