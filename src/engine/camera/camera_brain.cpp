/*
 * Keeps a camera on the virtual camera picked in each step. Awake registers a system that calls
 * Step, which compares the pick with the camera followed so far, sets up a blend when they differ,
 * and writes one Placement to the transform and the Camera beside it. A blend starts from a fixed
 * snapshot, but its end is read again in each step, so it still lands on a target that moves.
 */
#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Steps that add up to a blend's duration may fall short of it by a rounding;
// a blend this close to its end has ended.
constexpr float kEndSlack = 1e-4f;

}  // namespace

void CameraBrain::Awake() {
  // The world hands systems the scaled step; blends run on real time.
  systemId = GetWorld().AddSystem(Phase::PreLate, [this](float) {
    // The system stays registered while the brain is disabled; steps are skipped, so a blend under
    // way pauses and later resumes.
    if (IsActiveAndEnabled()) Step(GetWorld().time.unscaledDeltaTime);
  });
}

void CameraBrain::OnDestroy() {
  if (systemId) GetWorld().RemoveSystem(systemId);
  systemId = 0;
}

VirtualCamera* CameraBrain::Pick() {
  VirtualCamera* best = nullptr;
  GetWorld().ForEachObjectOfType<VirtualCamera>([&](VirtualCamera& c) {
    if (!best || c.priority > best->priority || (c.priority == best->priority && c.LiveOrder() > best->LiveOrder()))
      best = &c;
  });
  return best;
}

CameraBrain::Placement CameraBrain::Current() const {
  Placement p;
  p.position = transform().Position();
  p.rotation = transform().Rotation();
  if (const Camera* camera = Get<Camera>()) p.fieldOfView = camera->fieldOfView;
  return p;
}

CameraBrain::Placement CameraBrain::Of(const VirtualCamera& camera) {
  return {camera.transform().Position(), camera.transform().Rotation(), camera.fieldOfView};
}

void CameraBrain::Place(const Placement& placement) {
  transform().SetPosition(placement.position);
  transform().SetRotation(placement.rotation);
  if (Camera* camera = Get<Camera>()) camera->fieldOfView = placement.fieldOfView;
}

void CameraBrain::Step(float seconds) {
  VirtualCamera* target = Pick();
  VirtualCamera* previous = active.Get();
  if (target != previous) {
    active = Ref<VirtualCamera>(target);
    if (target) {
      blend = target->blendIn.value_or(defaultBlend);
      from = Current();
      blendTime = 0;
      // A duration of 0 or less never starts a blend, which also keeps the division by it below
      // from meeting zero.
      blending = followedBefore && blend.duration > 0;
      followedBefore = true;
    } else {
      blending = false;
    }
    cameraActivated.Raise(target, previous);
  }
  if (!target) return;

  // Comes after the pick, so a cut also cancels a blend set up in this same step. Without a target
  // the request stays pending.
  if (cutNext) {
    blending = false;
    cutNext = false;
  }
  const Placement to = Of(*target);
  if (!blending) {
    Place(to);
    return;
  }
  blendTime += seconds;
  // With a duration of 0.8 the limit is 0.7999, so a blendTime of 0.79995 already lands exactly on
  // the target.
  if (blendTime >= blend.duration - kEndSlack) {
    blending = false;
    Place(to);
    return;
  }
  const float w = ApplyEase(blend.ease, blendTime / blend.duration);
  Placement p;
  p.position = glm::mix(from.position, to.position, w);
  p.rotation = glm::slerp(from.rotation, to.rotation, w);
  p.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * w;
  Place(p);
}

}  // namespace engine
