// The short ways to tween: each makes a tween in the world's `Tweener`, linked
// to the object it changes (or to the owner given), so that it ends silently
// when that object dies. Transform tweens read their start as they begin,
// after any delay.
//
//   ScaleTo(hero.transform, 1.0f, 0.25f).SetEase(Ease::OutBack);
//   TweenFloat(popup, [&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0, 0.2f)
//       .OnComplete([&] { popup.Hide(); });
#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/task.h"
#include "engine/tween/tweener.h"

namespace engine {

class Component;
class GameObject;
class Transform;

/// What a tween belongs to: a component or an object, and so its world.
struct TweenOwner {
  TweenOwner(const Component& component);  // NOLINT: converts on purpose
  TweenOwner(const GameObject& object);    // NOLINT
  World& world;
  const Object& link;
};

// ---- transforms (local space unless said otherwise) ---------------------------
Tween& MoveTo(Transform& transform, glm::vec3 target, float seconds);
Tween& MoveToWorld(Transform& transform, glm::vec3 worldTarget, float seconds);
Tween& RotateTo(Transform& transform, glm::quat target, float seconds);
/// Turns by `degrees` about a local `axis` on top of the rotation it starts
/// from; more than 360 spins on.
Tween& RotateBy(Transform& transform, glm::vec3 axis, float degrees, float seconds);
Tween& ScaleTo(Transform& transform, glm::vec3 target, float seconds);
Tween& ScaleTo(Transform& transform, float target, float seconds);
/// Kicks the scale by `punch` and springs back to where it was in `vibrato`
/// swings; `elasticity` (0..1) is how far the swings go past the start.
Tween& PunchScale(Transform& transform, glm::vec3 punch, float seconds, int vibrato = 6, float elasticity = 0.5f);
Tween& PunchPosition(Transform& transform, glm::vec3 punch, float seconds, int vibrato = 6, float elasticity = 0.5f);

// ---- values -------------------------------------------------------------------
/// A float by getter and setter, such as an alpha.
Tween& TweenFloat(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float seconds);
/// A colour (straight RGBA) by getter and setter.
Tween& TweenColour(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                   float seconds);
/// From `from` to `to`, handing each step's value to `set`.
Tween& TweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set);
Tween& DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback);
Sequence& NewSequence(TweenOwner owner);
/// Kills the tweens linked to `owner`.
void KillTweens(TweenOwner owner, bool complete = false);

/// Resumes once `tween` has ended (at the end of a frame).
WaitAwaiter WaitForTween(const Tween& tween);

}  // namespace engine
