#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kArrival = 1e-4f;  // seconds: this close to the end of a blend is the end
}  // namespace

CameraPose PoseOf(const VirtualCamera& camera) {
  return {camera.transform().Position(), camera.transform().Rotation(), camera.fieldOfView};
}

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
  return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

void CameraBrain::Awake() {
  Ref<CameraBrain> self(this);
  systemId = GetWorld().AddSystem(Phase::PreLate, [self](float dt) {
    if (CameraBrain* brain = self.Get(); brain && brain->IsActiveAndEnabled()) brain->Step(dt);
  });
}

void CameraBrain::OnDestroy() {
  if (systemId) GetWorld().RemoveSystem(systemId);
  systemId = 0;
}

VirtualCamera* CameraBrain::Choose() {
  const std::vector<VirtualCamera*> active = GetWorld().FindObjectsOfType<VirtualCamera>();
  std::erase_if(seen,
                [&](const Seen& s) { return std::find(active.begin(), active.end(), s.camera.Get()) == active.end(); });
  for (VirtualCamera* camera : active) {
    const bool known = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.camera == camera; });
    if (!known) seen.push_back({camera, nextOrder++});
  }
  const Seen* best = nullptr;
  for (const Seen& s : seen) {
    if (!best || s.camera->priority > best->camera->priority ||
        (s.camera->priority == best->camera->priority && s.order > best->order))
      best = &s;
  }
  return best ? best->camera.Get() : nullptr;
}

CameraPose CameraBrain::Current() const {
  const Camera* camera = Get<Camera>();
  return {transform().Position(), transform().Rotation(), camera ? camera->fieldOfView : blendFrom.fieldOfView};
}

void CameraBrain::Apply(const CameraPose& pose) {
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
  if (Camera* camera = Get<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Step(float dt) {
  if (unscaledTime) dt = GetWorld().time.unscaledDeltaTime;
  VirtualCamera* next = Choose();
  if (!next) {
    live.Reset();
    return;
  }
  if (live != next) {
    blendFrom = Current();
    blendDuration = next->blendIn >= 0 ? next->blendIn : defaultBlend;
    blendEase = next->blendIn >= 0 ? next->blendEase : defaultEase;
    blendTime = 0;
    if (!placed) blendDuration = 0;  // the first camera is taken as it is
    live = next;
  } else {
    blendTime = std::min(blendTime + std::max(dt, 0.0f), blendDuration);
    // frame steps summed in floats fall a hair short of the duration
    if (blendDuration - blendTime < kArrival) blendTime = blendDuration;
  }
  placed = true;
  const CameraPose target = PoseOf(*next);
  if (blendTime >= blendDuration) {
    Apply(target);
    return;
  }
  Apply(BlendPoses(blendFrom, target, ApplyEase(blendEase, blendTime / blendDuration)));
}

}  // namespace engine
