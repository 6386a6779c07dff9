/*
 * Builds each kind of tween from two closures, one that reads the start and one that writes the
 * eased value, and passes them to the tweener of the owner's world. Transform tweens share one
 * template and link to the game object; value tweens, delayed calls and sequences link to the
 * owner given. The references returned allow further set-up by chaining, but the tweener owns the
 * tweens.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/ref.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Tweener& TweenerOf(Transform& transform) { return Tweener::Of(transform.Owner().GetWorld()); }

/// A transform tween: `read` takes the start, `write` puts the eased share.
template <class T, class Read, class Write>
Tween& TransformTween(Transform& transform, float seconds, Read read, Write write) {
  // The two closures are separate copies, so the start sits in shared storage: what the first
  // writes as the tween begins, the second reads at each step.
  auto start = std::make_shared<T>();  // read as the tween begins
  // The closures dereference this Ref without testing it, so they depend on the link set below to
  // end the tween with its object.
  Ref<GameObject> object(transform.Owner());
  Tween& tween = TweenerOf(transform).Drive(
      seconds, [=] { *start = read(object->transform); },
      [=](float eased) { write(object->transform, *start, eased); });
  tween.SetLink(transform.Owner());
  return tween;
}

/// A swing that starts and ends at 0, kicking out to 1 and dying away.
float Punch(float t, int vibrato, float elasticity) {
  // Sine of a whole number of half turns is not exactly 0 in floats; the cut at both ends brings
  // the value back to exactly where it began.
  if (t <= 0 || t >= 1) return 0;
  // `vibrato` counts half waves. With 6 and an elasticity of 0.5, t = 0.25 gives sin(1.5 pi) = -1,
  // then -1 * 0.75 * 0.5 = -0.375.
  const float wave = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)));
  return wave * (1 - t) * (wave < 0 ? elasticity : 1.0f);
}

}  // namespace

// Holds references only, so it must not outlive the component or object it was made from.
TweenOwner::TweenOwner(const Component& component) : world(component.GetWorld()), link(component) {}
TweenOwner::TweenOwner(const GameObject& object) : world(object.GetWorld()), link(object) {}

Tween& MoveTo(Transform& transform, glm::vec3 target, float seconds) {
  return TransformTween<glm::vec3>(
      transform, seconds, [](Transform& t) { return t.localPosition; },
      [target](Transform& t, glm::vec3 from, float e) { t.localPosition = from + (target - from) * e; });
}

Tween& MoveToWorld(Transform& transform, glm::vec3 worldTarget, float seconds) {
  return TransformTween<glm::vec3>(
      transform, seconds, [](Transform& t) { return t.Position(); },
      [worldTarget](Transform& t, glm::vec3 from, float e) { t.SetPosition(from + (worldTarget - from) * e); });
}

Tween& RotateTo(Transform& transform, glm::quat target, float seconds) {
  return TransformTween<glm::quat>(
      transform, seconds, [](Transform& t) { return t.localRotation; },
      [target](Transform& t, glm::quat from, float e) {
        // Slerp takes the shorter way round, so this never turns by more than half a circle;
        // normalising keeps rounding from building up.
        t.localRotation = glm::normalize(glm::slerp(from, target, e));
      });
}

Tween& RotateBy(Transform& transform, glm::vec3 axis, float degrees, float seconds) {
  // Normalising a zero vector would give NaN and spoil the rotation, so a zero axis becomes the y
  // axis.
  const glm::vec3 unit = glm::length(axis) > 0 ? glm::normalize(axis) : glm::vec3(0, 1, 0);
  return TransformTween<glm::quat>(
      transform, seconds, [](Transform& t) { return t.localRotation; },
      [unit, degrees](Transform& t, glm::quat from, float e) {
        // The angle is eased, not the end rotation: 720 degrees at a share of 0.5 is one full
        // turn, which a slerp between quaternions could not show. Multiplying on the right makes
        // the axis local.
        t.localRotation = from * glm::angleAxis(glm::radians(degrees * e), unit);
      });
}

Tween& ScaleTo(Transform& transform, glm::vec3 target, float seconds) {
  return TransformTween<glm::vec3>(
      transform, seconds, [](Transform& t) { return t.localScale; },
      [target](Transform& t, glm::vec3 from, float e) { t.localScale = from + (target - from) * e; });
}

Tween& ScaleTo(Transform& transform, float target, float seconds) {
  return ScaleTo(transform, glm::vec3(target), seconds);
}

// Linear replaces the default OutQuad because Punch shapes the motion itself; another ease would
// bunch the swings together. A second punch begun in mid-swing takes the displaced scale as its
// start and settles there.
Tween& PunchScale(Transform& transform, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return TransformTween<glm::vec3>(
             transform, seconds, [](Transform& t) { return t.localScale; },
             [=](Transform& t, glm::vec3 from, float e) {
               t.localScale = from + punch * Punch(e, vibrato, elasticity);
             })
      .SetEase(Ease::Linear);
}

Tween& PunchPosition(Transform& transform, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
  return TransformTween<glm::vec3>(
             transform, seconds, [](Transform& t) { return t.localPosition; },
             [=](Transform& t, glm::vec3 from, float e) {
               t.localPosition = from + punch * Punch(e, vibrato, elasticity);
             })
      .SetEase(Ease::Linear);
}

Tween& TweenFloat(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float seconds) {
  return Tweener::Of(owner.world)
      .Value<float>(
          std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, seconds)
      .SetLink(owner.link);
}

Tween& TweenColour(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                   float seconds) {
  return Tweener::Of(owner.world)
      .Value<glm::vec4>(
          std::move(get), [set = std::move(set)](const glm::vec4& v) { set(v); }, to, seconds)
      .SetLink(owner.link);
}

Tween& TweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set) {
  // Nothing is read at the start: `from` is fixed when the call is made, even if a delay follows.
  // From 10 to 20, a share of 0.5 sets 15.
  return Tweener::Of(owner.world)
      .Drive(seconds, nullptr, [=, set = std::move(set)](float e) { set(from + (to - from) * e); })
      .SetLink(owner.link);
}

Tween& DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback) {
  return Tweener::Of(owner.world).DelayedCall(seconds, std::move(callback)).SetLink(owner.link);
}

Sequence& NewSequence(TweenOwner owner) {
  // SetLink gives back a Tween&, so the sequence is kept by its own type to be returned.
  Sequence& sequence = Tweener::Of(owner.world).NewSequence();
  sequence.SetLink(owner.link);
  return sequence;
}

// Matches the exact object a tween was linked to. Transform tweens are linked to the game object,
// so passing one of its components does not reach them.
void KillTweens(TweenOwner owner, bool complete) { Tweener::Of(owner.world).KillTweensOf(owner.link, complete); }

WaitAwaiter WaitForTween(const Tween& tween) {
  // The handle is captured, not the tween: the tweener deletes a dead tween after its step, and a
  // reference would then dangle.
  const ObjectHandle handle = tween.Handle();
  return WaitUntil([handle] { return ObjectTable::Lookup(handle) == nullptr; });
}

}  // namespace engine
