/*
 * Turns a time into a loop number and a share of that loop, eases the share and hands it to the
 * subclass through Apply. Goto is the one way forward: it calls Begin once the delay is over,
 * raises the callbacks and reports the end. Callbacks may kill the tween, hence the repeated
 * IsAlive checks after them. Kill and a dead link both finish in End.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/core/handle.h"

namespace engine {

Tween::Tween(double duration, Ease ease) : duration(duration > 0 ? duration : 0), ease(ease) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease newEase, float newOvershoot) {
  ease = newEase;
  overshoot = newOvershoot;
  // EaseAt prefers a curve, so one set earlier would otherwise hide the new ease.
  easeCurve.reset();
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  easeCurve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  // Never stores 0, so the last loop's index, loops - 1, is not negative for a finite tween.
  loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool value) {
  unscaled = value;
  return *this;
}

Tween& Tween::SetLink(const Object& owner) {
  linked = true;
  link = owner.Handle();
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  onKill = std::move(callback);
  return *this;
}

double Tween::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
  return delay + duration * loops;
}

bool Tween::LinkDead() const { return linked && !ObjectTable::Lookup(link); }

float Tween::EaseAt(float progress) const {
  if (easeCurve) return progress <= 0 ? easeCurve->Evaluate(0) : easeCurve->Evaluate(progress);
  return ApplyEase(ease, progress, overshoot);
}

bool Tween::Goto(double time) {
  if (!IsAlive()) return true;
  if (LinkDead()) {
    End(false);
    return true;
  }
  elapsed = time;
  const double active = time - delay;
  if (active < 0) {
    // Reached when a sequence moves back to before this tween's start.
    if (started) Rewind();
    return false;
  }
  if (!started) {
    started = true;
    Begin();
    if (onStart) onStart();
    if (!IsAlive()) return true;
  }

  // Which loop, and how far into it. A zero-length tween, or an endless one of
  // zero length, is at its end at once.
  bool finished = false;
  double local = 0;
  int loop = 0;
  if (duration <= 0) {
    finished = true;
    // The last loop's index also settles where a Yoyo ends: with 2 loops it is 1, which plays
    // backwards, so the target finishes at its start.
    loop = loops < 0 ? 0 : loops - 1;
    local = 1;
  } else if (loops >= 0 && active >= duration * loops) {
    finished = true;
    loop = loops - 1;
    local = 1;
  } else {
    // With duration 2 and 5 seconds active, this is loop 2 at share 0.5.
    loop = static_cast<int>(std::floor(active / duration));
    local = (active - loop * duration) / duration;
  }

  if (loop > loopsDone && loopType == LoopType::Restart) {
    // close the loop that ended before starting the next, so that a sequence's
    // steps and callbacks all happen
    Apply(EaseAt(1));
    Rewind();
    // Rewind cleared this flag; left false, the next Goto would call Begin and raise onStart
    // again.
    started = true;
    Begin();
    if (!IsAlive()) return true;
  }
  loopsDone = loop;
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  Apply(EaseAt(static_cast<float>(backwards ? 1 - local : local)));
  if (!IsAlive()) return true;
  if (onUpdate) onUpdate();
  if (!finished) completed = false;  // a sequence may play it backwards
  if (finished && !completed && IsAlive()) {
    // Set before the callback, so a Complete called from inside it does not raise the completion
    // twice.
    completed = true;
    if (onComplete) onComplete();
  }
  return finished || !IsAlive();
}

void Tween::Rewind() {
  // A tween that never began has read no start values, so there is nothing to put back.
  if (started) Apply(EaseAt(0));
  RewindParts();
  started = false;
  completed = false;
  loopsDone = 0;
}

void Tween::Kill(bool complete) {
  if (!IsAlive()) return;
  if (complete && !completed && !LinkDead()) {
    const double end = loops < 0 ? delay + duration * (loopsDone + 1) : FullDuration();
    Goto(end);
    if (!IsAlive()) return;
    // An endless tween with a duration never counts as finished in Goto, so its completion is
    // raised here.
    if (!completed) {
      completed = true;
      if (onComplete) onComplete();
    }
  }
  End(!LinkDead());
}

void Tween::End(bool raiseKill) {
  if (!IsAlive()) return;
  // Qualified because a plain Kill() would call Tween::Kill and come back here without end. The
  // tween is dead before onKill runs, so killing it again from there does nothing.
  Object::Kill();
  if (raiseKill && onKill) onKill();
}

}  // namespace engine
