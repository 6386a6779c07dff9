// What a hero's model does when a hit lands on it: it flashes white and is
// knocked a little back, then settles. Only the look changes: the hero's own
// position, and so the fight, stay as they were.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace Quorbel {

class HitReaction {
 public:
  static constexpr float kFlashSeconds = 0.16f;   // from full white back to its colours
  static constexpr float kKnockSeconds = 0.14f;   // out and back
  static constexpr float kKnockDistance = 0.25f;  // world units, at the knock's deepest

  /// A hit landed: the flash and the knock start again from their beginning.
  void Start();
  /// Moves both on by `dt` seconds of level time. `model` is the drawn body;
  /// it is knocked only when `knockModel` (when it is a child of the hero and
  /// not the hero itself).
  void Step(float dt, engine::GameObject& model, bool knockModel);
  /// Back at rest at once (a hero taken again from the pool).
  void Reset(engine::GameObject& model, bool knockModel);

  bool IsActive() const { return age < kFlashSeconds || age < kKnockSeconds; }
  /// How white the model is now, 0..1.
  float Flash() const;
  /// How far back the model stands now, world units.
  float Knock() const;

 private:
  void Show(engine::GameObject& model, bool knockModel);

  float age = kFlashSeconds + kKnockSeconds;  // seconds since the last hit; at rest
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  bool renderersFound = false;
};

}  // namespace Quorbel
