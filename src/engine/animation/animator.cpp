// The animator's parameters and the calls that change its state; stepping is
// in animator_step.cpp.
#include "engine/animation/animator.h"

#include "engine/animation/animator_system.h"
#include "engine/animation/clip_library.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// `CurrentState` returns a reference, so the empty name must outlive the call.
const std::string kNoState;
}

void Animator::OnEnable() {
  if (auto* system = GetWorld().Service<AnimatorSystem>()) system->Add(*this);
}

void Animator::OnDestroy() {
  // `Step` only marks the pose as pending with this animator as its writer, so a pose still owed
  // is written while the animator exists.
  SettlePose();
  if (auto* system = GetWorld().Service<AnimatorSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
  // Comes before anything is replaced, because writing the owed pose samples the old controller's
  // current state.
  SettlePose();
  controller = std::move(newController);
  values.clear();
  setInBatch.clear();
  // Bindings are keyed by clip address, and a clip freed with the old controller could leave its
  // address to a new one.
  bindings.clear();
  current = -1;
  fading = false;
  // Counts as a state change even when no state follows, so event raising under way for the old
  // clip stops.
  ++stateSerial;
  settled = false;
  anyTimed = false;
  if (!controller) return;
  // Lets `FireTransition` return early while settled if no transition depends on time.
  for (const AnimatorTransition& t : controller->transitions) anyTimed = anyTimed || t.hasExitTime;
  for (const AnimatorParameter& p : controller->parameters)
    values.push_back(p.kind == ParameterKind::Trigger ? 0 : p.initial);
  // `batch` starts at 1, so 0 marks a trigger as not set in any batch.
  setInBatch.assign(values.size(), 0);
  if (!controller->states.empty()) EnterState(controller->defaultState, 0);
}

bool Animator::UseController(std::string_view name) {
  const ClipLibrary* library = GetWorld().Service<ClipLibrary>();
  auto found = library ? library->Controller(name) : nullptr;
  if (!found) {
    LogWarning("Animator on '" + Owner().name + "': no controller '" + std::string(name) + "'");
    return false;
  }
  SetController(std::move(found));
  return true;
}

int Animator::Parameter(std::string_view name, ParameterKind kind) const {
  if (!controller) return -1;
  const int index = controller->FindParameter(name);
  // A name of another kind counts as missing: `GetBool` on an int parameter gives false.
  if (index < 0 || controller->parameters[static_cast<size_t>(index)].kind != kind) return -1;
  return index;
}

void Animator::SetParameter(std::string_view name, ParameterKind kind, int value) {
  const int index = Parameter(name, kind);
  if (index < 0) {
    if (controller)
      LogWarning("Animator on '" + Owner().name + "': controller '" + controller->name + "' has no such parameter '" +
                 std::string(name) + "'");
    return;
  }
  values[static_cast<size_t>(index)] = value;
  // `RaiseEvents` checks this flag after each handler to fire a transition at once, while clearing
  // `settled` makes `FireTransition` look at the untimed transitions again.
  parametersChanged = true;
  settled = false;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterKind::Trigger);
  if (index >= 0) {
    // the last trigger set before a step is the one that counts
    for (size_t i = 0; i < values.size(); ++i)
      if (setInBatch[i] == batch && static_cast<int>(i) != index) values[i] = 0;
    // `Step` raises `batch` at its end, so a trigger stamped 7 and still waiting is not cleared by
    // one set in batch 8.
    setInBatch[static_cast<size_t>(index)] = batch;
  }
  // An unknown name also gets here, and `SetParameter` logs the warning.
  SetParameter(name, ParameterKind::Trigger, 1);
}

// An unknown name is ignored silently. `parametersChanged` is left alone, so a reset inside an
// event handler does not by itself make a transition fire there.
void Animator::ResetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterKind::Trigger);
  if (index >= 0) values[static_cast<size_t>(index)] = 0;
  settled = false;
}

void Animator::SetBool(std::string_view name, bool value) { SetParameter(name, ParameterKind::Bool, value ? 1 : 0); }

void Animator::SetInteger(std::string_view name, int value) { SetParameter(name, ParameterKind::Int, value); }

bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name, ParameterKind::Bool);
  return index >= 0 && values[static_cast<size_t>(index)] != 0;
}

int Animator::GetInteger(std::string_view name) const {
  const int index = Parameter(name, ParameterKind::Int);
  return index >= 0 ? values[static_cast<size_t>(index)] : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = Parameter(name, ParameterKind::Trigger);
  return index >= 0 && values[static_cast<size_t>(index)] != 0;
}

bool Animator::Play(std::string_view state, float playSpeed, float normalizedTime) {
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) {
    LogWarning("Animator on '" + Owner().name + "': no state '" + std::string(state) + "'");
    return false;
  }
  // The speed belongs to the animator, not the state, so it stays in force for later states;
  // `CrossFade` leaves it as it is.
  speed = playSpeed;
  EnterState(index, 0, normalizedTime);
  return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) {
    LogWarning("Animator on '" + Owner().name + "': no state '" + std::string(state) + "'");
    return false;
  }
  EnterState(index, seconds);
  return true;
}

const std::string& Animator::CurrentState() const {
  return current >= 0 ? controller->states[static_cast<size_t>(current)].name : kNoState;
}

float Animator::NormalizedTime() const {
  if (current < 0) return 0;
  const AnimationClip* clip = controller->states[static_cast<size_t>(current)].clip.get();
  // A state with no clip, or one of zero length, counts as finished, so an exit time of 1 is
  // already reached.
  return clip && clip->length > 0 ? static_cast<float>(stateTime / clip->length) : 1.0f;
}

float Animator::CurrentStateLength() const {
  if (current < 0) return 0;
  const AnimatorState& state = controller->states[static_cast<size_t>(current)];
  const float length = state.clip ? state.clip->length : 0;
  // A 3 second clip at state speed 1.5 gives 2. The animator's own `speed` is not counted, and a
  // state speed of 0 gives the plain clip length instead of dividing by it.
  return state.speed > 0 ? length / state.speed : length;
}

void Animator::EnterState(int state, float fade, float normalizedTime) {
  // what shows until the new state is stepped is the old one, and a fade starts from it
  SettlePose();
  // `offsets` is empty until a first pose has been written; with nothing to blend from, the change
  // is a cut.
  if (fade > 0 && !offsets.empty()) {
    fadeFrom = offsets;  // blend from the pose as it stands, even mid-fade
    fading = true;
    fadeElapsed = 0;
    fadeDuration = fade;
  } else {
    fading = false;
  }
  current = state;
  const AnimationClip* clip = controller->states[static_cast<size_t>(state)].clip.get();
  // Starting at 0.25 of a 2 second clip sets 0.5 seconds. `stateTime` is in clip seconds and is
  // wrapped only when sampled.
  stateTime = clip ? static_cast<double>(normalizedTime) * clip->length : 0;
  // `Advance` takes this flag once, so that an event exactly at the starting time is raised too.
  fresh = true;
  // `Advance` and `RaiseEvents` compare this number after running handlers; a change tells them to
  // drop the rest of the old state's step.
  ++stateSerial;
  settled = false;
}

}  // namespace engine
