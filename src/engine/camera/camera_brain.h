// Sits beside the real `Camera` and moves it to the live `VirtualCamera` each
// frame, in `Phase::PreLate` (after animation, before late updates). When the
// live camera changes it blends from where the camera stands to the new one,
// eased, over the new camera's blend time (or `defaultBlend`); a change in the
// middle of a blend starts a new blend from wherever the camera then is. With
// no live virtual camera the camera stays where it was left.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// Where a camera stands and how wide it sees.
struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 40;
};

class CameraBrain final : public Component {
 public:
  float defaultBlend = 0.8f;  // seconds
  Ease defaultEase = Ease::InOutCubic;
  bool unscaledTime = false;  // blends in real time, through pauses and slow motion

  /// The virtual camera followed now, or null.
  VirtualCamera* Live() const { return live.Get(); }
  bool Blending() const { return blendTime < blendDuration; }

  /// Moves the camera for a frame of `dt` seconds (the frame's system calls it).
  void Step(float dt);

  void Awake() override;
  void OnDestroy() override;

 private:
  VirtualCamera* Choose();
  void Apply(const CameraPose& pose);
  CameraPose Current() const;

  struct Seen {
    Ref<VirtualCamera> camera;
    uint64_t order = 0;  // when it became active, by this brain's count
  };
  std::vector<Seen> seen;
  uint64_t nextOrder = 1;
  Ref<VirtualCamera> live;
  CameraPose blendFrom;
  float blendTime = 0;
  float blendDuration = 0;
  Ease blendEase = Ease::Linear;
  int systemId = 0;
  bool placed = false;  // whether it has moved the camera yet
};

/// The pose of a virtual camera as it stands now.
CameraPose PoseOf(const VirtualCamera& camera);

/// The pose `t` (0..1, already eased) of the way from `from` to `to`.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);

}  // namespace engine
