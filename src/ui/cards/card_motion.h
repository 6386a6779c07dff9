// Small motions of the card popups, on real time: a picture that turns (rays,
// a star trail) and a card that sways gently, so that nothing stands still.
#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

class Spin final : public engine::Component {
 public:
  float speed = 30;  // degrees a second, anticlockwise

  void Update(float dt) override;

 private:
  float angle = 0;
};

class Wobble final : public engine::Component {
 public:
  float period = 2.4f;   // seconds of one sway
  float degrees = 2.5f;  // each way

  void Update(float dt) override;

 private:
  float time = 0;
};

}  // namespace Quorbel
