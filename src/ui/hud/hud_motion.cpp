/*
 * Scales UI pieces on unscaled time, so slowing the game's clock does not slow them. PopIn starts
 * over at each enable and stops writing once done, while Breathe wraps its clock and goes on.
 */
#include "ui/hud/hud_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Quorbel {

namespace {

constexpr float kOvershoot = 1.7f;

float EaseOutBack(float t) {
  const float u = t - 1;
  // Runs from 0 at t = 0 to 1 at t = 1, passing above 1 shortly before the end.
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

void Scale(engine::Component& c, float s) { c.transform().localScale = glm::vec3(s, s, 1.0f); }

}  // namespace

void PopIn::OnEnable() {
  time = 0;
  Pose();
}

void PopIn::Update(float) {
  if (IsDone()) return;
  time = std::min(kTime, time + GetWorld().time.unscaledDeltaTime);
  Pose();
}

void PopIn::Pose() {
  const float t = std::clamp(time / kTime, 0.0f, 1.0f);
  Scale(*this, t >= 1 ? 1.0f : kFrom + (1 - kFrom) * EaseOutBack(t));
}

void Breathe::Update(float) {
  time = std::fmod(time + GetWorld().time.unscaledDeltaTime, period);
  Scale(*this, 1 + amplitude * std::sin(time / period * glm::two_pi<float>()));
}

}  // namespace Quorbel
