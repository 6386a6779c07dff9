// A timeline of tweens, intervals and callbacks that plays as one tween: it can
// be delayed, looped (a restart replays every step and callback), eased and
// killed like any other. A tween placed in a sequence belongs to it from then
// on: it plays only as the sequence passes over it.
//
//   Sequence& pop = NewSequence(popup);
//   pop.Append(ScaleTo(panel, 1.1f, 0.2f))          // 0.0 - 0.2
//      .Join(TweenFloat(popup, getAlpha, setAlpha, 1, 0.2f))  // with the one before
//      .Append(ScaleTo(panel, 1.0f, 0.1f))          // 0.2 - 0.3
//      .AppendCallback([&] { ShowButtons(); })       // at 0.3
//      .Insert(0.1f, MoveTo(title, {0, 40, 0}, 0.3f));  // 0.1 - 0.4
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Tweener;

class Sequence final : public Tween {
 public:
  explicit Sequence(Tweener& tweener);
  ~Sequence() override;

  /// At the sequence's end: after everything placed so far.
  Sequence& Append(Tween& tween);
  /// Where the step placed last starts.
  Sequence& Join(Tween& tween);
  /// At `at` seconds from the sequence's start.
  Sequence& Insert(float at, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 protected:
  void Apply(float eased) override;
  void RewindParts() override;

 private:
  struct Step {
    double start = 0;
    std::unique_ptr<Tween> tween;
  };
  void Place(double at, Tween& tween);

  Tweener& tweener;         // owns this sequence, so it outlives it
  std::vector<Step> steps;  // by start time; steps of one time keep their order
  double lastStart = 0;     // where the step placed last starts
  double cursor = 0;        // sequence time of the last Apply
};

}  // namespace engine
