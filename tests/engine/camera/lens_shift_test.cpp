// A camera whose picture is moved up (to clear a banner) sees and picks the
// same world, only higher on the screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

TEST(LensShift, MovesThePictureUpAndPickingFollowsIt) {
  engine::World world;
  engine::GameObject& object = world.CreateObject("camera");
  object.transform.localPosition = {0, 20, -15};
  object.transform.LookAt({0, 0, 0});
  auto& camera = object.Add<engine::Camera>();
  const glm::ivec2 screen{540, 960};
  const glm::vec3 points[] = {{0, 0, 0}, {4, 0, 5}, {-5, 1, -6}};

  for (const glm::vec3& point : points) {
    camera.lensShift = 0;
    const glm::vec3 before = camera.WorldToViewportPoint(point, screen);
    camera.lensShift = 0.04f;
    const glm::vec3 after = camera.WorldToViewportPoint(point, screen);
    EXPECT_NEAR(after.x, before.x, 1e-5);
    EXPECT_NEAR(after.y - before.y, 0.04f, 1e-5);

    // The pixel where it now shows casts a ray through it.
    const glm::vec2 pixel(after.x * 540, (1 - after.y) * 960);
    const engine::Ray ray = camera.ScreenPointToRay(pixel, screen);
    const glm::vec3 toPoint = point - ray.origin;
    const float off = glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
    EXPECT_NEAR(off, 0.0f, 1e-3);
  }
}

}  // namespace
