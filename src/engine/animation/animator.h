// Plays an `AnimatorController` on the `Skeleton` beside it: the game sets
// triggers, bools and ints; each frame the `AnimatorSystem` steps the machine
// and raises the clips' events. The bones' `local` poses are written when they
// are read (`Skeleton::Pose()`), once however many steps went by.
//
// Rules the game relies on:
// - Triggers stay set until a transition uses them or they are reset. Of the
//   triggers set between two steps only the last stays set: a hero that asks
//   for "idle" and then "run" in one frame runs.
// - A trigger that asks, from any state, for the state already playing is used
//   up and changes nothing (unless the transition may restart its state).
// - An event fires once each time play crosses its time, however long the
//   step and whatever the speed; an event at 0 fires as its state starts.
// - When a handler changes the state (by `Play` or by setting a parameter that
//   fires a transition at once), the old clip's remaining events of that step
//   are not raised.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/skeleton.h"

namespace engine {

class Animator final : public SkeletonPoser {
 public:
  float speed = 1;                             // playback rate of every state; 0 holds the pose
  bool unscaledTime = false;                   // steps on real time, for what plays while the game is paused
  Event<const std::string&> onAnimationEvent;  // an event's name, as its time is crossed

  /// Starts the controller's default state. Null stops animating.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// The controller of that name from the world's `ClipLibrary`; false (and a
  /// warning) when there is none.
  bool UseController(std::string_view name);
  const AnimatorController* Controller() const { return controller.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  /// Jumps to a state at once, with no fade, at `normalizedTime` (0: its start),
  /// and sets the animator's `speed`. False for an unknown state.
  bool Play(std::string_view state, float playSpeed = 1, float normalizedTime = 0);
  /// Moves to a state, blending from the current pose over `seconds`.
  bool CrossFade(std::string_view state, float seconds);

  /// The playing state's name (the target of a cross-fade); empty without a controller.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view state) const { return CurrentState() == state; }
  bool IsInTransition() const { return fading; }
  /// Time into the playing state over its clip's length: 2.5 is halfway through a third loop.
  float NormalizedTime() const;
  /// The playing state's clip length at its own speed, in seconds.
  float CurrentStateLength() const;

  /// Advances by `dt` seconds (before `speed`). Called by the `AnimatorSystem`.
  void Step(float dt);

  /// Samples the playing clip (and the fade) into the skeleton's bones.
  void WritePendingPose() override;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Binding {
    std::vector<int> boneOfChannel;  // skeleton bone index of each channel, -1 if missing
  };

  int Parameter(std::string_view name, ParameterKind kind) const;
  void SetParameter(std::string_view name, ParameterKind kind, int value);
  void EnterState(int state, float fade, float normalizedTime = 0);
  const AnimatorTransition* FindTransition(double fromNormalized, double toNormalized, bool exitTimes) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  bool FireTransition(double fromNormalized, double toNormalized, bool exitTimes);
  void Advance(double clipSeconds);
  void RaiseEvents(const AnimationClip& clip, double from, double to, bool inclusive);
  void WritePose();
  /// Writes a pose still owed, before the state it shows changes.
  void SettlePose();
  Skeleton* BoundSkeleton();
  const Binding& BindingOf(const AnimationClip& clip);

  std::shared_ptr<const AnimatorController> controller;
  std::vector<int> values;           // per parameter
  std::vector<uint64_t> setInBatch;  // per trigger: the step batch that set it
  uint64_t batch = 1;                // steps so far, plus one: triggers set before the next step share it
  bool parametersChanged = false;
  // None of the transitions without an exit time can fire until a parameter
  // or the state changes: they were all looked at since, and none held.
  bool settled = false;
  bool anyTimed = false;  // the controller has transitions with an exit time

  int current = -1;
  double stateTime = 0;      // seconds into the playing state's clip, not wrapped
  bool fresh = false;        // its start has not been played yet: an event at 0 still fires
  uint64_t stateSerial = 0;  // grows with every state change, so event raising can tell

  bool fading = false;
  float fadeElapsed = 0;
  float fadeDuration = 0;
  std::vector<BonePose> fadeFrom;  // the pose, as offsets, at which the fade began
  std::vector<BonePose> offsets;   // the last pose written, as offsets

  Ref<Skeleton> skeleton;
  size_t boundBones = 0;
  std::map<const AnimationClip*, Binding> bindings;
};

}  // namespace engine
