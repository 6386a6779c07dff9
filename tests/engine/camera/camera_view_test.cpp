// What the camera sees: a picture moved up (to clear a banner) shows and picks
// the same world, only higher; and the view-projection it keeps follows every
// change to the camera.
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Members are built in declaration order: the world makes the object and the object makes the
// camera, so world, object and camera must keep this order. The constructor body runs after them,
// which is why it can already place the object.
class CameraView : public ::testing::Test {
 protected:
  CameraView() {
    object.transform.localPosition = {0, 20, -15};
    object.transform.LookAt({0, 0, 0});
  }

  engine::World world;
  engine::GameObject& object = world.CreateObject("camera");
  engine::Camera& camera = object.Add<engine::Camera>();
  glm::ivec2 screen{540, 960};
};

TEST_F(CameraView, LensShiftMovesThePictureUpAndPickingFollowsIt) {
  const glm::vec3 points[] = {{0, 0, 0}, {4, 0, 5}, {-5, 1, -6}};
  for (const glm::vec3& point : points) {
    camera.lensShift = 0;
    const glm::vec3 before = camera.WorldToViewportPoint(point, screen);
    camera.lensShift = 0.04f;
    const glm::vec3 after = camera.WorldToViewportPoint(point, screen);
    EXPECT_NEAR(after.x, before.x, 1e-5);
    // Viewport units are fractions of the screen, so a shift of 0.04 is 0.04 * 960 = 38.4 pixels
    // up.
    EXPECT_NEAR(after.y - before.y, 0.04f, 1e-5);

    // The pixel where it now shows casts a ray through it.
    const glm::vec2 pixel(after.x * 540, (1 - after.y) * 960);
    const engine::Ray ray = camera.ScreenPointToRay(pixel, screen);
    const glm::vec3 toPoint = point - ray.origin;
    // Taking away the part of toPoint that lies along the ray leaves the distance from the ray.
    // This holds for a direction of length 1.
    const float off = glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
    EXPECT_NEAR(off, 0.0f, 1e-3);
  }
}

TEST_F(CameraView, ViewProjectionFollowsEveryChangeToTheCamera) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up on one camera, so their order counts: the field of view is tried in
  // perspective, the orthographic size after the switch to orthographic.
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
    const glm::mat4 before = camera.ViewProjection(screen);
    change.apply();
    const glm::mat4 after = camera.ViewProjection(screen);
    EXPECT_NE(after, before) << change.what;
    // Differing from the old matrix is not enough, so the result is also compared with one
    // multiplied afresh from its two parts.
    const glm::mat4 fresh = camera.Projection(screen) * camera.View();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(after[c][r], fresh[c][r], 1e-5) << change.what;
  }
}

}  // namespace
