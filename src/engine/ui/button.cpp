#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::ui {

namespace {
// A spring that overshoots a little on the way back: it reads as rubber.
constexpr float kStiffness = 900.0f;
constexpr float kDamping = 22.0f;
constexpr float kSettled = 1e-3f;
}  // namespace

void Button::Awake() { restScale = transform().localScale; }

void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  scale = pressScale;  // at once: the press answers in its own frame
  velocity = 0;
  ApplyScale();
}

void Button::Update(float) {
  const float dt = std::min(GetWorld().time.unscaledDeltaTime, 1 / 30.0f);
  const float target = pressed && IsInteractable() ? pressScale : 1.0f;
  if (std::abs(scale - target) < kSettled && std::abs(velocity) < kSettled) {
    if (scale != target) {
      scale = target;
      ApplyScale();
    }
    return;
  }
  // Two half steps keep the stiff spring steady at low frame rates.
  for (int i = 0; i < 2; ++i) {
    velocity += ((target - scale) * kStiffness - velocity * kDamping) * dt * 0.5f;
    scale += velocity * dt * 0.5f;
  }
  ApplyScale();
}

void Button::OnDisable() {
  Selectable::OnDisable();
  scale = 1.0f;
  velocity = 0;
  ApplyScale();
}

void Button::ApplyScale() { transform().localScale = glm::vec3(restScale.x * scale, restScale.y * scale, restScale.z); }

}  // namespace engine::ui
