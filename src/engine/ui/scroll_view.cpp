#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

constexpr float kRubber = 0.55f;    // how stiff the content is past an end
constexpr float kStopSpeed = 1.0f;  // canvas units per second under which gliding stops
constexpr double kStaleDrag = 0.1;  // a drag that paused this long before the release throws nothing

/// How far content dragged `over` past an end moves: less and less, never more than the view.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(over) * kRubber / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

/// A critically damped step towards `target` (as Unity's SmoothDamp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  return target + (change + temp) * exp;
}

}  // namespace

glm::vec2 ScrollView::ViewSize() const {
  auto* view = viewport.Get();
  return view ? view->Size() : glm::vec2(0.0f);
}

void ScrollView::Bounds(glm::vec2& low, glm::vec2& high) const {
  auto* c = content.Get();
  const glm::vec2 spare = c ? glm::max(glm::vec2(0.0f), c->Size() - ViewSize()) : glm::vec2(0.0f);
  // x runs left (negative) to show more on the right; y runs up to show more below
  low = {-spare.x, 0.0f};
  high = {0.0f, spare.y};
}

float ScrollView::UnitsPerPixel() const {
  auto* view = viewport.Get();
  Canvas* canvas = view ? view->RootCanvas() : nullptr;
  if (!canvas) return 1.0f;
  const glm::mat3& m = view->ToCanvas();
  const float scale = std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
  return 1.0f / std::max(1e-4f, canvas->Scale() * scale);
}

glm::vec2 ScrollView::ScrollPosition() const {
  auto* c = content.Get();
  if (!c) return glm::vec2(0.0f);
  glm::vec2 low, high;
  Bounds(low, high);
  const glm::vec2 p = c->anchoredPosition;
  return {low.x < 0 ? std::clamp(p.x / low.x, 0.0f, 1.0f) : 0.0f,
          high.y > 0 ? std::clamp(p.y / high.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollView::SetScrollPosition(glm::vec2 fraction) {
  auto* c = content.Get();
  if (!c) return;
  glm::vec2 low, high;
  Bounds(low, high);
  if (horizontal) c->anchoredPosition.x = low.x * std::clamp(fraction.x, 0.0f, 1.0f);
  if (vertical) c->anchoredPosition.y = high.y * std::clamp(fraction.y, 0.0f, 1.0f);
  velocity = glm::vec2(0.0f);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  auto* c = content.Get();
  if (!c) return;
  dragging = true;
  velocity = glm::vec2(0.0f);
  dragStartContent = c->anchoredPosition;
  dragPixels = glm::vec2(0.0f);
  OnDrag(e);
}

void ScrollView::OnDrag(const PointerEvent& e) {
  auto* c = content.Get();
  if (!dragging || !c) return;
  dragPixels += e.delta;
  const float unit = UnitsPerPixel();
  const glm::vec2 way(dragPixels.x * unit, -dragPixels.y * unit);  // the screen's y runs down
  glm::vec2 low, high;
  Bounds(low, high);
  const glm::vec2 view = ViewSize();
  const glm::vec2 before = c->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float p = dragStartContent[axis] + way[axis];
    if (p < low[axis]) p = low[axis] + RubberDelta(p - low[axis], view[axis]);
    if (p > high[axis]) p = high[axis] + RubberDelta(p - high[axis], view[axis]);
    c->anchoredPosition[axis] = p;
  }
  const double now = GetWorld().time.unscaledTime;
  const float dt = static_cast<float>(now - lastDragTime);
  if (dt > 1e-4f) {
    // a running average, so that one uneven frame does not set the throw
    velocity = glm::mix(velocity, (c->anchoredPosition - before) / dt, 0.5f);
  }
  lastDragTime = now;
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
  dragging = false;
  if (GetWorld().time.unscaledTime - lastDragTime > kStaleDrag || !inertia) velocity = glm::vec2(0.0f);
  springSpeed = glm::vec2(0.0f);
}

void ScrollView::LateUpdate(float) {
  auto* c = content.Get();
  if (!c || dragging) return;
  const float dt = GetWorld().time.unscaledDeltaTime;
  if (dt <= 0) return;
  glm::vec2 low, high;
  Bounds(low, high);
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
      velocity[axis] = 0;
      continue;
    }
    float& p = c->anchoredPosition[axis];
    const float target = std::clamp(p, low[axis], high[axis]);
    if (p != target) {
      // past an end: spring back, and whatever speed there was dies in the spring
      velocity[axis] = 0;
      p = SmoothDamp(p, target, springSpeed[axis], elasticity, dt);
      if (std::abs(p - target) < 0.5f) p = target, springSpeed[axis] = 0;
    } else if (inertia && velocity[axis] != 0) {
      p += velocity[axis] * dt;
      velocity[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity[axis]) < kStopSpeed) velocity[axis] = 0;
    }
  }
}

}  // namespace engine::ui
