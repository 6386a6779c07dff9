#include "battle/heroes/hit_reaction.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

void HitReaction::Start() { age = 0; }

float HitReaction::Flash() const {
  if (age >= kFlashSeconds) return 0.0f;
  const float left = 1.0f - age / kFlashSeconds;
  return left * left;  // a sharp flash that fades softly
}

float HitReaction::Knock() const {
  if (age >= kKnockSeconds) return 0.0f;
  // A quick push and a slower way back: the sine's first half, skewed forward.
  const float t = age / kKnockSeconds;
  return kKnockDistance * std::sin(3.14159265f * std::sqrt(t));
}

void HitReaction::Step(float dt, engine::GameObject& model, bool knockModel) {
  if (!IsActive()) return;
  age += std::max(dt, 0.0f);
  Show(model, knockModel);
}

void HitReaction::Reset(engine::GameObject& model, bool knockModel) {
  age = kFlashSeconds + kKnockSeconds;
  Show(model, knockModel);
}

void HitReaction::Show(engine::GameObject& model, bool knockModel) {
  if (!renderersFound) {
    renderersFound = true;
    std::vector<engine::MeshRenderer*> found;
    model.GetAllInChildren(found, true);
    for (engine::MeshRenderer* renderer : found) renderers.emplace_back(*renderer);
  }
  const float flash = Flash();
  for (const auto& ref : renderers)
    if (engine::MeshRenderer* renderer = ref.Get()) renderer->flash = flash;
  if (knockModel) {
    // Back along the way the model faces, which is toward whoever it fights.
    glm::vec3 back = -(model.transform.localRotation * glm::vec3(0, 0, 1));
    back.y = 0;
    const float length = glm::length(back);
    model.transform.localPosition = length > 0 ? back / length * Knock() : glm::vec3(0.0f);
  }
}

}  // namespace Quorbel
