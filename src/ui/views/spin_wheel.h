// The result view's multiplier wheel, and a second wheel that stops at random.
//
// `AutoSpinWheel` turns at `speed` turns a second from its creation, with its
// loop sound, until it is stopped; the segment under the pointer is the one
// whose centre is within half a segment of the turn so far. Segment k sits k
// segments round from the pointer, counter-clockwise, so it comes under the
// pointer a k-th of a turn in.
//
// `FortuneWheel` spins 2 to 4 whole extra turns onto a segment it picks at
// random, easing out, and tells when it has come to rest.
#pragma once

#include <functional>

#include "engine/audio/sound_handle.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quorbel {

class AutoSpinWheel final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> disc;  // the part that turns
  int maxItems = 8;
  float speed = 1.0f;  // turns per second

  int WheelID() const { return wheelID; }
  bool IsSpinning() const { return isSpinning; }
  /// The turn so far, 0 to below 1.
  float Ticker() const { return ticker; }
  void StartSpinning();
  void StopSpinning();
  /// The segment under the pointer at a turn of `turn` (halves to the even segment).
  static int SegmentAt(float turn, int maxItems);

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override { StopSound(); }

 private:
  void Pose(float turn);
  void EnsureSound();
  void StopSound();

  bool isSpinning = true;
  float onePart = 0.125f;
  float ticker = 0;
  int wheelID = 0;
  engine::SoundHandle wheelSound;
};

class FortuneWheel final : public engine::Component {
 public:
  static constexpr int MIN_ROUNDS = 2;
  static constexpr int MAX_ROUNDS = 4;
  static constexpr float ROUND_TIMER = 1.0f;  // seconds per turn
  static constexpr int MAX_ITEMS = 8;

  engine::Ref<engine::GameObject> disc;
  std::function<float(float)> curve;  // 0..1 onto 0..1; empty: a quadratic ease-out
  engine::Event<int> CompletedSpinEvent;

  void StartSpinning(int maxItems = MAX_ITEMS);
  bool IsSpinning() const { return isSpinning; }
  int WheelID() const { return wheelID; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Pose(float turn);
  bool isSpinning = false;
  float ticker = 0;
  float timer = 0;
  int wheelID = 0;
  float startValue = 0, animValue = 0, maxAnimValue = 0;
};

}  // namespace Quorbel
