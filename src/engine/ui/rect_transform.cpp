/*
 * Does the geometry of anchored rectangles: placing a child in its parent, the shorthands that set
 * anchors, and the changes between own space and canvas space. The conversions and bounds use the
 * rectangle and matrix last stored by SetPlacement, so edits to anchors or size do not reach them
 * until the next placement.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine::ui {

Rect Rect::GrownTo(glm::vec2 atLeast) const {
  const glm::vec2 grown = glm::max(size, atLeast);
  return {Center() - grown * 0.5f, grown};
}

Rect PlaceInParent(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
  const glm::vec2 low = parent.min + parent.size * anchorMin;
  const glm::vec2 high = parent.min + parent.size * anchorMax;
  const glm::vec2 size = (high - low) + sizeDelta;
  const glm::vec2 pivotAt = low + (high - low) * pivot + anchoredPosition;
  // In a parent 1000 wide, anchors 0 and 1, pivot 0.5 and sizeDelta -40 give a width of 960 with
  // the pivot at 500, so the left edge is at 20.
  return {pivotAt - size * pivot, size};
}

RectTransform& RectTransform::Stretch(glm::vec4 inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // left, top, right, bottom: the centre moves by half the difference of opposite insets
  sizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)};
  // Insets of 30 left and 10 right narrow the rectangle by 40 and move its centre 10 to the right.
  anchoredPosition = {(inset.x - inset.z) * 0.5f, (inset.w - inset.y) * 0.5f};
  return *this;
}

RectTransform& RectTransform::AnchorAt(glm::vec2 point) {
  anchorMin = anchorMax = pivot = point;
  return *this;
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 local) const { return glm::vec2(toCanvas * glm::vec3(local, 1.0f)); }

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvas) const {
  return glm::vec2(glm::inverse(toCanvas) * glm::vec3(canvas, 1.0f));
}

Rect RectTransform::CanvasBounds() const {
  const glm::vec2 a = LocalToCanvas(localRect.min), b = LocalToCanvas(localRect.Max());
  const glm::vec2 c = LocalToCanvas({localRect.min.x, localRect.Max().y});
  const glm::vec2 d = LocalToCanvas({localRect.Max().x, localRect.min.y});
  // A turn can make any corner the outermost, so all four are compared.
  const glm::vec2 lo = glm::min(glm::min(a, b), glm::min(c, d));
  const glm::vec2 hi = glm::max(glm::max(a, b), glm::max(c, d));
  return {lo, hi - lo};
}

Canvas* RectTransform::RootCanvas() const { return rootCanvas.Get(); }

void RectTransform::SetPlacement(const Rect& local, const glm::mat3& matrix, Canvas* canvas) {
  localRect = local;
  toCanvas = matrix;
  rootCanvas = canvas;
}

}  // namespace engine::ui
