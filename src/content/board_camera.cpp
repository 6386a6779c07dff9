#include "content/board_camera.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "content/meadow.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace content {

namespace {

constexpr glm::vec4 kSky{0.56f, 0.80f, 0.42f, 1};

struct Place {
  glm::vec3 at;      // in seats
  glm::vec3 target;  // in seats
  float fieldOfView;
};
// From behind our side and low enough that faces, bodies and weapons read,
// the whole board in sight under the HUD.
constexpr Place kMergePlace{{0, 9.8f, -10.8f}, {0, 0, 0.3f}, 40.0f};
// Lower, nearer and a little from the left once the fight begins, aimed into
// the far half, so that the board sits low over the speed button rather than
// above a field of empty grass: the near row spans the screen's width, the
// far side (where our heroes crowd to fight) grows, and the heroes, who turn a
// little toward the camera as they fight, show cheeks, snouts and gear rather
// than their backs. The corner seats stay whole.
constexpr Place kFightPlace{{-2.0f, 7.6f, -11.4f}, {0.75f, 0, 2.0f}, 42.0f};
constexpr float kBlendSeconds = 0.9f;
constexpr int kLive = 10;  // the priority of the followed place; the other has 0

/// Widens the view on screens narrower than 9:16, so that the whole board
/// stays in sight from 9:21 on; wider screens show more scenery.
class FitBoardWidth final : public engine::Component {
 public:
  void LateUpdate(float) override {
    auto* camera = Get<engine::Camera>();
    const glm::ivec2 screen = GetWorld().input.ScreenSize();
    if (!camera || screen.x <= 0 || screen.y <= 0) return;
    // What a banner covers at the bottom is not the board's: the picture is
    // drawn as if on the screen above it, smaller and moved up.
    const auto* ui = GetWorld().Service<engine::ui::UiSystem>();
    const float height = static_cast<float>(screen.y);
    const float covered = ui ? std::clamp(ui->screenInset.w, 0.0f, height * 0.5f) : 0.0f;
    const float seen = height - covered;
    // The brain sets the place's own angle each frame; this widens it on
    // narrow screens, then stretches it over the whole height.
    const float aspect = static_cast<float>(screen.x) / seen;
    const float halfTan = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float fitting = std::max(halfTan, halfTan * kNarrowestFullAspect / aspect);
    camera->fieldOfView = glm::degrees(2.0f * std::atan(fitting * height / seen));
    camera->lensShift = covered * 0.5f / height;
  }

 private:
  static constexpr float kNarrowestFullAspect = 9.0f / 16.0f;  // at this shape the board just fits
};

engine::VirtualCamera& AddPlace(engine::World& world, const char* name, const Place& place, int priority) {
  engine::GameObject& object = world.CreateObject(name);
  object.transform.localPosition = place.at * kSeatSize;
  object.transform.LookAt(place.target * kSeatSize);
  auto& camera = object.Add<engine::VirtualCamera>();
  camera.fieldOfView = place.fieldOfView;
  camera.priority = priority;
  return camera;
}

}  // namespace

BoardCameras AddBoardCamera(engine::World& world) {
  engine::GameObject& object = world.CreateObject("Camera");
  auto& camera = object.Add<engine::Camera>();
  camera.fieldOfView = kMergePlace.fieldOfView;
  camera.clearColour = kSky;
  object.transform.localPosition = kMergePlace.at * kSeatSize;
  object.transform.LookAt(kMergePlace.target * kSeatSize);
  auto& brain = object.Add<engine::CameraBrain>();
  brain.defaultBlend = {.duration = kBlendSeconds, .ease = engine::Ease::InOutSine};
  object.Add<FitBoardWidth>();
  return {camera, brain, AddPlace(world, "MergeCamera", kMergePlace, kLive),
          AddPlace(world, "FightCamera", kFightPlace, 0)};
}

}  // namespace content
