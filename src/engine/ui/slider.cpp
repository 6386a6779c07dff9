#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

float Slider::Normalized() const {
  return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value;
  value = v;
  Refresh();
  if (changed && notify) onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::SetFromPointer(glm::vec2 pixel) {
  if (!IsInteractable()) return;
  auto* rect = Get<RectTransform>();
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return;
  const glm::vec2 local = rect->CanvasToLocal(canvas->FromScreen(pixel));
  const Rect box = rect->LocalRect();
  const float span = std::max(1.0f, box.size.x - 2 * handleInset);
  const float t = std::clamp((local.x - box.min.x - handleInset) / span, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Refresh() {
  // The handle's centre sits at t of the way between the two insets: anchored at t
  // of the track, moved by the inset's share. The fill (pivot at its left) ends there.
  const float t = Normalized();
  const float shift = handleInset * (1 - 2 * t);
  if (auto* f = fill.Get()) {
    f->anchorMax.x = t;
    f->sizeDelta.x = shift;
  }
  if (auto* h = handle.Get()) {
    h->anchorMin.x = h->anchorMax.x = t;
    h->anchoredPosition.x = shift;
  }
}

}  // namespace engine::ui
