// A place the camera may stand: its object's transform gives where and which
// way, `fieldOfView` how wide. The `CameraBrain` on the real camera follows the
// live one: the highest priority among the active ones, and among equals the
// one that became active last.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class VirtualCamera final : public Component {
 public:
  int priority = 10;
  float fieldOfView = 40;  // vertical, degrees
  /// How the brain blends onto this camera when it goes live: a negative
  /// duration takes the brain's default, 0 cuts.
  float blendIn = -1;  // seconds
  Ease blendEase = Ease::InOutCubic;
};

}  // namespace engine
