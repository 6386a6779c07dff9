// A clipped window onto content larger than itself. Dragging moves the
// content; past its ends the content stretches like rubber and springs back on
// release; let go while moving, it glides on and slows down. The viewport
// (which clips) and the content (anchored at the viewport's top left) are
// wired in by the template.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class RectTransform;

class ScrollView final : public Component, public PointerHandler {
 public:
  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float elasticity = 0.1f;          // seconds to spring back from past an end
  float decelerationRate = 0.135f;  // of the speed left after a second of gliding
  bool inertia = true;

  /// 0 at the start (top, or left) .. 1 at the end; 0 when the content fits.
  glm::vec2 ScrollPosition() const;
  void SetScrollPosition(glm::vec2 fraction);
  glm::vec2 Velocity() const { return velocity; }
  bool Dragging() const { return dragging; }

  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { velocity = glm::vec2(0.0f); }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void LateUpdate(float dt) override;

 private:
  /// How far the content may move on each axis: the low and high ends of its anchored position.
  void Bounds(glm::vec2& low, glm::vec2& high) const;
  glm::vec2 ViewSize() const;
  float UnitsPerPixel() const;

  bool dragging = false;
  glm::vec2 dragStartContent{0.0f};  // the content's position when the drag began
  glm::vec2 dragPixels{0.0f};        // the pointer's way since then
  glm::vec2 velocity{0.0f};          // canvas units per second
  glm::vec2 springSpeed{0.0f};
  double lastDragTime = 0;
};

}  // namespace engine::ui
