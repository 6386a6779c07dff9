// One step of an animator: transitions, time and events, then the pose.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// A step that would cross more loops than this (a tiny clip at a huge speed)
// raises the events of this many and skips the rest rather than stall the frame.
constexpr int64_t kMaxLoopsPerStep = 64;

float Smoothstep(float w) { return w * w * (3 - 2 * w); }
}  // namespace

void Animator::Step(float dt) {
  if (!controller || current < 0) return;
  const double seconds = static_cast<double>(dt) * std::max(0.0f, speed);
  // What the game asked for since the last step plays from this step on.
  FireTransition(0, 0, false);
  Advance(seconds);
  if (!IsAlive() || !controller || current < 0) return;  // a handler may have ended it all
  if (fading) {
    fadeElapsed += static_cast<float>(seconds);
    if (fadeElapsed >= fadeDuration) fading = false;
  }
  // The bones are written when somebody reads them, once for all the steps between.
  if (Skeleton* s = BoundSkeleton()) s->MarkPending(*this);
  ++batch;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const TransitionCondition& c : transition.conditions) {
    const int v = values[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.kind) {
      case ConditionKind::Trigger:
        holds = v != 0;
        break;
      case ConditionKind::BoolIs:
        holds = (v != 0) == (c.value != 0);
        break;
      case ConditionKind::IntEquals:
        holds = v == c.value;
        break;
      case ConditionKind::IntNotEquals:
        holds = v != c.value;
        break;
      case ConditionKind::IntGreater:
        holds = v > c.value;
        break;
      case ConditionKind::IntLess:
        holds = v < c.value;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::FireTransition(double fromNormalized, double toNormalized, bool exitTimes) {
  // Settled, only a transition with an exit time may fire, and only as time passes.
  if (settled && (!exitTimes || !anyTimed)) return false;
  const AnimationClip* clip = controller->states[static_cast<size_t>(current)].clip.get();
  const bool loop = clip && clip->loop;
  bool consumed = false;
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller->transitions) {
      const bool fromAny = t.from == AnimatorTransition::kAnyState;
      if (pass == 0 ? !fromAny : t.from != current) continue;
      if (t.hasExitTime) {
        if (!exitTimes || toNormalized < t.exitTime) continue;
        // a loop reaches its exit time once a cycle
        if (loop && std::floor(toNormalized - t.exitTime) <= std::floor(fromNormalized - t.exitTime)) continue;
      } else if (settled) {
        continue;
      }
      if (!ConditionsHold(t)) continue;
      for (const TransitionCondition& c : t.conditions)
        if (c.kind == ConditionKind::Trigger) values[static_cast<size_t>(c.parameter)] = 0;
      consumed = true;
      if (fromAny && t.to == current && !t.toSelf) continue;  // it asked for what already plays
      EnterState(t.to, t.fade);
      return true;
    }
  }
  if (!consumed) settled = true;
  return false;
}

void Animator::Advance(double seconds) {
  const AnimatorState& state = controller->states[static_cast<size_t>(current)];
  const std::shared_ptr<const AnimationClip> clip = state.clip;  // a handler may swap the controller
  const double fromNormalized = NormalizedTime();
  const double from = stateTime;
  stateTime += seconds * std::max(0.0f, state.speed);
  const bool inclusive = std::exchange(fresh, false);
  const uint64_t serial = stateSerial;
  if (clip) RaiseEvents(*clip, from, stateTime, inclusive);
  if (!IsAlive() || serial != stateSerial) return;
  FireTransition(fromNormalized, NormalizedTime(), true);
}

void Animator::RaiseEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
  if (clip.events.empty()) return;
  const uint64_t serial = stateSerial;
  // False once the handler has ended this state (or the animator): the rest stop.
  auto raise = [&](const AnimationEvent& e) {
    parametersChanged = false;
    onAnimationEvent.Raise(e.name);
    if (!IsAlive() || !controller || serial != stateSerial) return false;
    return !(parametersChanged && FireTransition(0, 0, false));
  };
  auto crossed = [&](double at) { return (at > from || (inclusive && at >= from)) && at <= to; };

  const double length = clip.length;
  if (length <= 0 || !clip.loop) {
    const double end = std::max(length, 0.0);
    const double a = std::min(from, end);
    const double b = std::min(to, end);
    for (const AnimationEvent& e : clip.events)
      if ((e.time > a || (inclusive && e.time >= a)) && e.time <= b && !raise(e)) return;
    return;
  }
  const int64_t first = static_cast<int64_t>(std::floor(from / length));
  const int64_t last = std::min(static_cast<int64_t>(std::floor(to / length)), first + kMaxLoopsPerStep);
  for (int64_t cycle = first; cycle <= last; ++cycle)
    for (const AnimationEvent& e : clip.events)
      if (crossed(static_cast<double>(cycle) * length + e.time) && !raise(e)) return;
}

Skeleton* Animator::BoundSkeleton() {
  Skeleton* s = skeleton.Get();
  if (!s) {
    s = Get<Skeleton>();
    if (!s) s = Owner().GetInChildren<Skeleton>();
    skeleton = s;
    bindings.clear();
    boundBones = 0;
    if (!s) return nullptr;
  }
  if (s->bones.size() != boundBones) {
    bindings.clear();
    boundBones = s->bones.size();
  }
  return s;
}

const Animator::Binding& Animator::BindingOf(const AnimationClip& clip) {
  auto [it, added] = bindings.try_emplace(&clip);
  if (added)
    for (const BoneChannels& channels : clip.bones) it->second.boneOfChannel.push_back(skeleton->Find(channels.bone));
  return it->second;
}

void Animator::WritePendingPose() { WritePose(); }

void Animator::SettlePose() {
  Skeleton* s = skeleton.Get();
  if (s && s->PosePending()) s->Pose();
}

void Animator::WritePose() {
  if (!controller || current < 0) return;
  Skeleton* s = BoundSkeleton();
  if (!s) return;
  s->ClearPending();
  const size_t n = s->bones.size();
  if (s->local.size() != n) s->ResetToRest();
  offsets.assign(n, BonePose{});
  if (const AnimationClip* clip = controller->states[static_cast<size_t>(current)].clip.get()) {
    const Binding& binding = BindingOf(*clip);
    const float t = clip->ClipTime(stateTime);
    for (size_t c = 0; c < binding.boneOfChannel.size(); ++c)
      if (const int bone = binding.boneOfChannel[c]; bone >= 0)
        offsets[static_cast<size_t>(bone)] = clip->SampleChannels(c, t);
  }
  if (fading) {
    const float w = fadeDuration > 0 ? Smoothstep(std::clamp(fadeElapsed / fadeDuration, 0.0f, 1.0f)) : 1.0f;
    if (fadeFrom.size() == n)
      for (size_t i = 0; i < n; ++i) offsets[i] = BlendOffsets(fadeFrom[i], offsets[i], w);
  }
  for (size_t i = 0; i < n; ++i) s->local[i] = ApplyOffset(s->bones[i].rest, offsets[i]);
}

}  // namespace engine
