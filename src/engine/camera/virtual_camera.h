// A place the camera can be: its object's transform and a field of view. The
// `CameraBrain` on the real camera follows the live virtual camera of highest
// priority, so a scene states where the camera should be ("the board", "the
// fight") by raising one, and the brain eases between them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// How the camera travels to a newly followed virtual camera.
struct CameraBlend {
  float duration = 0.8f;  // seconds of real time; 0 or less cuts at once
  Ease ease = Ease::InOutSine;
};

class VirtualCamera final : public Component {
 public:
  int priority = 10;          // the highest live one is followed; among equals, the one that went live last
  float fieldOfView = 40.0f;  // vertical, degrees
  /// How the brain blends to this camera; unset: the brain's default.
  std::optional<CameraBlend> blendIn;

  /// Live: active and enabled, so the brain may follow it.
  bool IsLive() const { return IsActiveAndEnabled(); }
  /// Counts as the latest to go live among cameras of its priority.
  void MoveToTop();
  /// Larger for a camera that went live later, within its world.
  uint64_t LiveOrder() const { return liveOrder; }

  void OnEnable() override { MoveToTop(); }

 private:
  uint64_t liveOrder = 0;
};

}  // namespace engine
