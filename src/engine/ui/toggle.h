// An on/off switch. A click flips it and raises `onValueChanged`. What shows the
// state is wired in by its template: objects shown only when on or only when
// off, a knob that slides between two places, a track that changes colour.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Image;
class RectTransform;

class Toggle final : public Selectable {
 public:
  Event<bool> onValueChanged;

  Ref<GameObject> shownWhenOn;
  Ref<GameObject> shownWhenOff;
  Ref<RectTransform> knob;
  glm::vec2 knobOff{0.0f}, knobOn{0.0f};  // the knob's anchored positions
  Ref<Image> track;
  glm::vec4 trackOff{1.0f}, trackOn{1.0f};

  bool IsOn() const { return on; }
  /// Sets the state; the knob slides there unless `instant`.
  void SetIsOn(bool value, bool notify = true, bool instant = false);

  void Awake() override { Show(true); }
  void Update(float dt) override;
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) SetIsOn(!on);
  }

 private:
  void Show(bool instant);
  bool on = false;
  float knobAt = 0;  // 0 off .. 1 on
};

}  // namespace engine::ui
