/*
 * Steps the world's active animators in its Animate phase, and offers itself as the service
 * through which they join and leave.
 */
#include "engine/animation/animator_system.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world(world) {
  world.Provide<AnimatorSystem>(this);
  systemId = world.AddSystem(Phase::Animate, [this](float) { Step(); });
}

AnimatorSystem::~AnimatorSystem() {
  // The registered callback captures `this`, so it must not outlive the object.
  world.RemoveSystem(systemId);
  if (world.Service<AnimatorSystem>() == this) world.Provide<AnimatorSystem>(nullptr);
}

void AnimatorSystem::Step() {
  const Time& time = world.time;
  animators.ForEachActive([&](Animator& a) { a.Step(a.unscaledTime ? time.unscaledDeltaTime : time.deltaTime); });
}

}  // namespace engine
