// Small motions of the card popups, on real time: a picture that turns (rays)
// and a card that sways gently, so that nothing stands still. And a panel
// that grows with a taller screen, so that a list on it shows more.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class RectTransform;
}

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

/// Gives the panel the canvas's height less a margin, between two heights.
class FitPanelHeight final : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> panel;
  float margin = 460;  // canvas units kept free above and below, together
  float least = 1340;  // the height on the shortest screens
  float most = 1900;

  void LateUpdate(float dt) override;
};

}  // namespace Quorbel
