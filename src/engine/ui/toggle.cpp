/*
 * Holds an on/off state and eases a knob position between 0 and 1 towards it, writing each step to
 * the knob's place and the track's colour. The paired objects switch at once, wherever the knob
 * is.
 */
#include "engine/ui/toggle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
constexpr float kKnobSpeed = 14.0f;  // of the way per second, eased
}

void Toggle::SetIsOn(bool value, bool notify, bool instant) {
  if (value == on) {
    if (instant) Show(true);
    return;
  }
  on = value;
  Show(instant);
  if (notify) onValueChanged.Raise(on);
}

void Toggle::Show(bool instant) {
  if (auto* o = shownWhenOn.Get()) o->SetActive(on);
  if (auto* o = shownWhenOff.Get()) o->SetActive(!on);
  if (instant) knobAt = on ? 1.0f : 0.0f;
  if (auto* k = knob.Get()) k->anchoredPosition = knobOff + (knobOn - knobOff) * knobAt;
  if (auto* t = track.Get()) t->colour = trackOff + (trackOn - trackOff) * knobAt;
}

void Toggle::Update(float) {
  const float target = on ? 1.0f : 0.0f;
  if (knobAt == target) return;
  const float dt = GetWorld().time.unscaledDeltaTime;
  // Cut to 1 so that a long frame cannot overshoot: 0.1 s would give 1.4.
  knobAt += (target - knobAt) * std::min(1.0f, kKnobSpeed * dt);
  // Each step covers only a share of the way left, so the last bit is snapped and Update can go
  // idle.
  if (std::abs(knobAt - target) < 0.01f) knobAt = target;
  Show(false);
}

}  // namespace engine::ui
