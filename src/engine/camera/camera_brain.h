// Drives the camera it sits beside from the virtual cameras of the world. Each
// frame, just before late updates (`Phase::PreLate`), it picks the live
// `VirtualCamera` of highest priority (ties: the one that went live last) and
// places its object there, field of view included. When the pick changes it
// blends from wherever the camera stands to the new one, eased, over the new
// camera's blend or `defaultBlend`; a blend that is interrupted starts the next
// from the point it reached. The first pick is a cut. With no live virtual
// camera the camera stays where it was left. Blends run on real time, so a
// paused or sped-up game does not change how the camera moves.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class CameraBrain final : public Component {
 public:
  CameraBlend defaultBlend;

  /// The virtual camera followed now, or null.
  VirtualCamera* ActiveCamera() const { return active.Get(); }
  bool IsBlending() const { return blending; }
  /// Ends a blend under way: the camera stands on its target from the next step.
  void Cut() { cutNext = true; }

  /// Raised when the followed camera changes: the new one, then the old (null
  /// for none).
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

  /// One step of `seconds` of real time; the brain's system calls this.
  void Step(float seconds);

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 40.0f;
  };
  VirtualCamera* Pick();
  Placement Current() const;
  static Placement Of(const VirtualCamera& camera);
  void Place(const Placement& placement);

  Ref<VirtualCamera> active;
  Placement from;       // where the blend under way started
  CameraBlend blend;    // the blend under way
  float blendTime = 0;  // seconds into it
  bool blending = false;
  bool cutNext = false;
  bool followedBefore = false;  // the very first pick is a cut
  int systemId = 0;
};

}  // namespace engine
