// Turns a 3D object about its vertical axis while the player drags on it: one
// pixel of horizontal drag is one degree, a drag to the right lowers the yaw.
// The object needs a collider for the world's pointer picking to reach it.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics/pointer_handler.h"
#include "engine/scene/component.h"

class RotateView : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kDegreesPerPixel = 1.0f;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;

 private:
  float xCache = 0;                  // the pointer's x at the press, pixels
  glm::vec3 cacheEulerAngles{0.0f};  // the local Euler angles at the press, degrees
};
