// The state machine that an `Animator` runs, as data: parameters, states that
// play clips, and transitions between them. Loaded from clip files (see
// `ClipLibrary`) and shared, read only, by every animator that uses it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class ParameterKind { Trigger, Bool, Int };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  int initial = 0;  // a bool is 0 or 1; a trigger starts unset
};

enum class ConditionKind {
  Trigger,  // the trigger is set; firing the transition resets it
  BoolIs,   // the bool equals `value` (0 or 1)
  IntEquals,
  IntNotEquals,
  IntGreater,
  IntLess,
};

struct TransitionCondition {
  ConditionKind kind = ConditionKind::Trigger;
  int parameter = 0;  // index into the controller's parameters
  int value = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  // a state index, or any state
  int to = 0;
  std::vector<TransitionCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;   // normalised time of `from` from which it may fire; in a loop, once a cycle
  float fade = 0;       // cross-fade, in seconds
  bool toSelf = false;  // from any state: may restart the state that is playing
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;  // times the animator's own speed
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  /// From any state first, then those of the playing state, each group in file
  /// order; the first whose conditions hold fires.
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  /// Index of the state or parameter of that name, or -1.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
};

inline int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

inline int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
