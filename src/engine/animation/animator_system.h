// Steps every active `Animator` of a world once a frame, in `Phase::Animate`,
// in the order the animators were first enabled. One per world: make it
// before the objects it animates, and before the tween and particle systems,
// so that a clip's events can start tweens and effects in the same frame.
#pragma once

#include "engine/scene/component_registry.h"

namespace engine {

class Animator;
class World;

class AnimatorSystem {
 public:
  /// Provides itself to `world` as a service and joins its frame loop.
  explicit AnimatorSystem(World& world);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator& animator) { animators.Add(animator); }
  void Remove(const Animator& animator) { animators.Remove(animator); }

 private:
  void Step();

  World& world;
  int systemId = 0;
  ComponentRegistry<Animator> animators;
};

}  // namespace engine
