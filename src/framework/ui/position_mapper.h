// Converts points between the screen, the UI canvas, the canvas's viewport and
// the world camera, for animations that place things by anchored position
// relative to the canvas centre (flying coins, hint hands). Scene-local.
//
// The UI draws straight to the screen, so "UI world" points are canvas points:
// canvas units, y up, from the screen's lower left (what
// `RectTransform::LocalToCanvas` gives).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/singleton.h"

class PositionMapper : public NonPersistentSingleton<PositionMapper> {
 public:
  engine::Ref<engine::ui::Canvas> canvasRect;          // the UI canvas; set on the scene object
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;  // its scaler

  engine::ui::CanvasScaler* GetCanvasScaler() const { return canvasScaler.Get(); }

  /// A canvas point as a viewport point of the canvas (0..1 from the lower left); z kept.
  glm::vec3 WorldUIToViewPortPosition(const glm::vec3& point) const;
  glm::vec3 ViewPortToWorldUIPosition(const glm::vec3& viewport) const;
  /// A screen pixel (from the top left) as a canvas point.
  glm::vec3 ScreenToUIWorldPosition(const glm::vec3& pixel) const;

  /// (x * w - w / 2, y * h - h / 2) for a canvas of w x h: relative to its centre.
  glm::vec3 ViewportPointToCanvasPosition(float x, float y) const;
  /// A canvas point relative to the canvas centre.
  glm::vec3 WorldUIToCanvasPositon(const glm::vec3& point) const;
  /// A world point seen by `camera`, relative to the canvas centre.
  glm::vec3 WorldToCanvasPosition(const glm::vec3& point, const engine::Camera& camera) const;

 private:
  engine::ui::Rect Area() const;
};
