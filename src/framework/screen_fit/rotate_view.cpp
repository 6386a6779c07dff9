/*
 * Computes the yaw from the values stored at the press, not step by step: pressed at x 100 with
 * yaw 30, x 140 gives -10.
 */
#include "framework/screen_fit/rotate_view.h"

#include "engine/scene/transform.h"

void RotateView::OnPointerDown(const engine::PointerEvent& e) {
  xCache = e.position.x;
  cacheEulerAngles = transform().LocalEulerAngles();
}

void RotateView::OnDrag(const engine::PointerEvent& e) {
  const float yaw = cacheEulerAngles.y - (e.position.x - xCache) * kDegreesPerPixel;
  transform().SetLocalEulerAngles({cacheEulerAngles.x, yaw, cacheEulerAngles.z});
}
