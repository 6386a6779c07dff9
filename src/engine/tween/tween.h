// A tween: something that changes over a stretch of time, with an ease, an
// optional delay, loops and callbacks. Tweens are made by the world's `Tweener`
// (see tweens.h for the kinds), which owns them and steps them in
// `Phase::Animate`; a finished or killed tween is dead at once, so keep a
// `Ref<Tween>` to one, never a pointer.
//
// A tween linked to an object (the object it moves, or any owner) ends as soon
// as that object dies, raising none of its callbacks: they might reach the
// dead object. A tween of duration 0 completes in its first step.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/curve.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,  // each loop starts again from the beginning
  Yoyo,     // every second loop plays backwards
};

class Tween : public Object {
 public:
  using Callback = std::function<void()>;

  ~Tween() override;

  // ---- set-up; each returns the tween, so that calls chain ------------------
  Tween& SetEase(Ease ease, float overshoot = kBackOvershoot);
  /// A curve over 0..1 in place of an ease (its value at 1 should be 1).
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  /// Plays `count` times in all; -1 repeats until killed.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Steps on real time, which goes on while the game is paused or slowed.
  Tween& SetUnscaled(bool value = true);
  /// Ends silently when `owner` dies.
  Tween& SetLink(const Object& owner);
  Tween& OnStart(Callback callback);     // when it first plays, after its delay
  Tween& OnUpdate(Callback callback);    // after every step that moved it
  Tween& OnComplete(Callback callback);  // once it has reached its end
  Tween& OnKill(Callback callback);      // as it ends, completed or killed (not when its link died)

  // ---- control --------------------------------------------------------------
  /// Ends the tween where it stands; with `complete` it first jumps to its end
  /// and raises its completion.
  void Kill(bool complete = false);
  /// Jumps to the end and raises the completion; the tween then ends.
  void Complete() { Kill(true); }
  void Pause() { paused = true; }
  void Play() { paused = false; }
  bool IsPlaying() const { return IsAlive() && !paused; }
  bool IsComplete() const { return completed; }

  /// One loop, in seconds, without the delay.
  float Duration() const { return static_cast<float>(duration); }
  /// Delay and every loop; infinity for endless loops.
  double FullDuration() const;
  /// Seconds played so far, the delay included.
  double Elapsed() const { return elapsed; }

 protected:
  Tween(double duration, Ease ease);

  /// Reads start values, as the tween first plays (after its delay).
  virtual void Begin() {}
  /// Puts the target where `eased` says: 0 is the start and 1 the end; back and
  /// elastic eases pass beyond them.
  virtual void Apply(float eased) = 0;
  /// Rewinds what the tween is made of (a sequence's steps), last first.
  virtual void RewindParts() {}

 private:
  friend class Tweener;
  friend class Sequence;

  /// Moves to `time` seconds from the tween's start (delay included), raising
  /// callbacks on the way. True once it has reached its end or died.
  bool Goto(double time);
  /// Back to before it began, its target at the start values.
  void Rewind();
  float EaseAt(float progress) const;
  bool LinkDead() const;
  void End(bool raiseKill);

  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int loopsDone = 0;  // whole loops played by the last `Goto`
  Ease ease = Ease::OutQuad;
  float overshoot = kBackOvershoot;
  std::optional<Curve> easeCurve;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool completed = false;
  bool linked = false;
  ObjectHandle link;
  Callback onStart, onUpdate, onComplete, onKill;
};

}  // namespace engine
