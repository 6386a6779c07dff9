// The camera keeps its last view-projection; whatever changes what it sees
// must give a new one.
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

TEST(ViewProjection, FollowsEveryChangeToTheCamera) {
  engine::World world;
  engine::GameObject& object = world.CreateObject("camera");
  object.transform.localPosition = {0, 20, -15};
  object.transform.LookAt({0, 0, 0});
  auto& camera = object.Add<engine::Camera>();
  glm::ivec2 screen{540, 960};

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Each step works on the camera as the steps before left it. The last screen is 1080 by 2120,
  // about 0.51 wide per unit of height against 0.5625 before; 1080 by 1920 would have kept the old
  // ratio.
  const Change changes[] = {
      {"moved", [&] { object.transform.localPosition.x += 1; }},
      {"turned", [&] { object.transform.LookAt({1, 0, 2}); }},
      {"field of view", [&] { camera.fieldOfView = 55; }},
      {"near plane", [&] { camera.nearPlane = 1; }},
      {"far plane", [&] { camera.farPlane = 80; }},
      {"lens shift", [&] { camera.lensShift = 0.05f; }},
      {"orthographic", [&] { camera.orthographic = true; }},
      {"orthographic size", [&] { camera.orthographicSize = 8; }},
      {"screen", [&] { screen = {1080, 1920 + 200}; }},
  };
  for (const Change& change : changes) {
    // Asking before the change makes the camera hold a matrix for the old state, so a change that
    // goes unnoticed would hand the same one back.
    const glm::mat4 before = camera.ViewProjection(screen);
    change.apply();
    const glm::mat4 after = camera.ViewProjection(screen);
    EXPECT_NE(after, before) << change.what;
    const glm::mat4 fresh = camera.Projection(screen) * camera.View();
    // GLM indexes the column first, then the row.
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(after[c][r], fresh[c][r], 1e-5) << change.what;
  }
}

}  // namespace
