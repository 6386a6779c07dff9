/*
 * Builds a timeline by taking tweens over from the Tweener and keeping them sorted by start time,
 * then plays it by moving each step to its own local time. The inherited Goto handles delay, loops
 * and callbacks and calls Apply with a share of the whole duration.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tweener.h"

namespace engine {

Sequence::Sequence(Tweener& tweener) : Tween(0, Ease::Linear), tweener(tweener) {}

Sequence::~Sequence() = default;

void Sequence::Place(double at, Tween& tween) {
  if (&tween == this) {
    LogError("A sequence cannot hold itself");
    return;
  }
  std::unique_ptr<Tween> owned = tweener.Adopt(tween);
  if (!owned) {
    LogError("A tween can join one sequence, before it has played");
    return;
  }
  if (owned->loops < 0) owned->loops = 1;  // an endless step would hold the sequence forever
  at = std::max(at, 0.0);
  const double end = at + owned->FullDuration();
  // Finds the place after steps with an equal start, so joined steps run in the order they were
  // placed.
  auto after = std::upper_bound(steps.begin(), steps.end(), at, [](double t, const Step& s) { return t < s.start; });
  steps.insert(after, Step{at, std::move(owned)});
  lastStart = at;
  duration = std::max(duration, end);
}

Sequence& Sequence::Append(Tween& tween) {
  Place(duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(lastStart, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A Join after an interval starts where the interval does: from 0.3, an interval of 0.5 puts
  // Join at 0.3 and Append at 0.8.
  lastStart = duration;
  duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  return InsertCallback(static_cast<float>(duration), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  Place(at, tweener.DelayedCall(0, std::move(callback)));
  return *this;
}

void Sequence::Apply(float eased) {
  const double to = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration;
  if (to >= cursor) {
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
      Tween* step = steps[i].tween.get();
      if (steps[i].start > to) break;
      if (!step->IsAlive() || step->completed) continue;
      // Capped at the step's own length, so a frame that jumps past a step still lands on its end
      // and completes it.
      step->Goto(std::min(to - steps[i].start, step->FullDuration()));
    }
  } else {
    for (size_t i = steps.size(); i-- > 0 && IsAlive();) {
      Tween* step = steps[i].tween.get();
      // Going back, only steps that have started and stand later than `to` move. A step starting
      // at 0.2 gets -0.1 when `to` is 0.1, and Goto rewinds it.
      if (step->IsAlive() && step->started && to - steps[i].start < step->elapsed) step->Goto(to - steps[i].start);
    }
  }
  cursor = to;
}

void Sequence::RewindParts() {
  // Last first, so that where several steps change one target, the earliest step's start value is
  // what remains.
  for (size_t i = steps.size(); i-- > 0;)
    if (steps[i].tween->IsAlive()) steps[i].tween->Rewind();
  cursor = 0;
}

}  // namespace engine
