// Small motions that keep the HUD from popping or standing still: a piece
// grows into place with an overshoot whenever it shows, and a piece that
// wants a touch breathes gently. Both run on real time and act on their
// object's scale, which rests at 1.
#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

class PopIn final : public engine::Component {
 public:
  static constexpr float kTime = 0.22f;  // seconds to grow in
  static constexpr float kFrom = 0.6f;   // the size it grows from

  bool IsDone() const { return time >= kTime; }
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Pose();
  float time = kTime;
};

class Breathe final : public engine::Component {
 public:
  float period = 1.3f;      // seconds of one breath
  float amplitude = 0.04f;  // of the rest size

  void Update(float dt) override;

 private:
  float time = 0;
};

}  // namespace Quorbel
