#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 50;

class Brain : public ::testing::Test {
 protected:
  Brain() {
    GameObject& object = world.CreateObject("Main Camera");
    camera = &object.Add<Camera>();
    brain = &object.Add<CameraBrain>();
    brain->defaultBlend = 1.0f;
    brain->defaultEase = Ease::Linear;
  }

  VirtualCamera& Spot(const char* name, glm::vec3 at, int priority, float fov = 40) {
    GameObject& object = world.CreateObject(name);
    object.transform.localPosition = at;
    auto& spot = object.Add<VirtualCamera>();
    spot.priority = priority;
    spot.fieldOfView = fov;
    return spot;
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }

  glm::vec3 At() const { return camera->transform().Position(); }

  World world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(Brain, TakesTheFirstLiveCameraAsItIs) {
  Spot("overview", {0, 10, -8}, 10, 50);
  world.Step(kFrame);
  EXPECT_EQ(At(), glm::vec3(0, 10, -8));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  EXPECT_FALSE(brain->Blending());
}

TEST_F(Brain, BlendsToAHigherPriorityAndArrivesAtTheEndOfTheBlend) {
  Spot("overview", {0, 10, -8}, 10, 50);
  world.Step(kFrame);
  VirtualCamera& fight = Spot("fight", {4, 6, -4}, 20, 30);
  world.Step(kFrame);  // the fight camera goes live: the blend starts here
  EXPECT_EQ(brain->Live(), &fight);
  EXPECT_TRUE(brain->Blending());
  Run(0.5f);
  EXPECT_NEAR(At().x, 2, 1e-3) << "halfway, linearly";
  EXPECT_NEAR(camera->fieldOfView, 40, 1e-3);
  Run(0.5f);
  EXPECT_NEAR(At().x, 4, 1e-5);
  EXPECT_NEAR(At().y, 6, 1e-5);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
  EXPECT_FALSE(brain->Blending());

  fight.Owner().transform.localPosition = {5, 6, -4};  // once arrived it follows its camera
  world.Step(kFrame);
  EXPECT_NEAR(At().x, 5, 1e-5);
}

TEST_F(Brain, ChoosesByPriorityThenByWhoCameLast) {
  VirtualCamera& a = Spot("a", {1, 0, 0}, 10);
  world.Step(kFrame);
  VirtualCamera& low = Spot("low", {2, 0, 0}, 5);
  world.Step(kFrame);
  EXPECT_EQ(brain->Live(), &a) << "a lower priority waits";
  VirtualCamera& b = Spot("b", {3, 0, 0}, 10);
  world.Step(kFrame);
  EXPECT_EQ(brain->Live(), &b) << "an equal priority that came later wins";
  b.SetEnabled(false);
  world.Step(kFrame);
  EXPECT_EQ(brain->Live(), &a);
  a.Owner().Destroy();
  world.Step(kFrame);
  EXPECT_EQ(brain->Live(), &low);
}

TEST_F(Brain, ABlendCutShortStartsAgainFromWhereTheCameraStands) {
  Spot("a", {0, 0, 0}, 10);
  world.Step(kFrame);
  VirtualCamera& b = Spot("b", {10, 0, 0}, 20);
  world.Step(kFrame);
  Run(0.5f);
  EXPECT_NEAR(At().x, 5, 1e-3);
  VirtualCamera& c = Spot("c", {5, 10, 0}, 30);
  c.blendIn = 0;  // cuts
  world.Step(kFrame);
  EXPECT_EQ(At(), glm::vec3(5, 10, 0));
  c.SetEnabled(false);  // back to b, from where the camera stands
  world.Step(kFrame);
  EXPECT_EQ(brain->Live(), &b);
  EXPECT_EQ(At(), glm::vec3(5, 10, 0));
  Run(1.0f);
  EXPECT_EQ(At(), glm::vec3(10, 0, 0));
}

}  // namespace
