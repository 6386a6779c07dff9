// A value between two ends, set by pressing or dragging along the slider's
// rectangle. Its fill (a child stretched from the left) and its handle (a
// child placed along it) follow the value.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

class Slider final : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  Ref<RectTransform> fill;    // its right anchor moves with the value
  Ref<RectTransform> handle;  // its anchors' x moves with the value
  float handleInset = 0.0f;   // canvas units at each end that the handle's centre does not reach

  float Value() const { return value; }
  float Normalized() const;
  void SetValue(float v, bool notify = true);

  bool TakesDrag() const override { return true; }
  void Awake() override { Refresh(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

 private:
  void SetFromPointer(glm::vec2 pixel);
  void Refresh();
  float value = 0.0f;
};

}  // namespace engine::ui
