// The brain on the real camera: which virtual camera it follows, and how it
// travels between them.
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world with one real camera and its brain on the same object. Tests add virtual cameras, change
// their priority or state, step the world and read where the real camera went.
class Brain : public ::testing::Test {
 protected:
  Brain() {
    world.Instantiate("camera", [&](GameObject& root) {
      camera = &root.Add<Camera>();
      brain = &root.Add<CameraBrain>();
    });
  }

  // The component is configured inside the Instantiate callback and its address carried out. The
  // world owns it, so the reference is good only until its object is destroyed.
  VirtualCamera& AddVirtual(const char* name, glm::vec3 at, int priority, float fov = 40.0f) {
    VirtualCamera* made = nullptr;
    world.Instantiate(name, [&](GameObject& root) {
      root.transform.localPosition = at;
      made = &root.Add<VirtualCamera>();
      made->priority = priority;
      made->fieldOfView = fov;
    });
    return *made;
  }

  void Run(float seconds) {
    // Whole frames, then the remainder, so that a blend can end on its last step exactly.
    for (; seconds >= kFrame; seconds -= kFrame) world.Step(kFrame);
    // What is left after the whole frames may be mere rounding dust from the repeated subtraction;
    // below a microsecond it is not worth a step.
    if (seconds > 1e-6f) world.Step(seconds);
  }

  glm::vec3 At() const { return camera->transform().Position(); }

  World world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(Brain, FollowsTheHighestLiveCameraAndAmongEqualsTheLatest) {
  VirtualCamera& board = AddVirtual("board", {0, 10, -8}, 10);
  VirtualCamera& fight = AddVirtual("fight", {0, 6, -5}, 5);
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), &board);
  EXPECT_EQ(At(), glm::vec3(0, 10, -8)) << "the first pick is a cut";
  EXPECT_FALSE(brain->IsBlending());

  fight.priority = 20;
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), &fight);
  EXPECT_TRUE(brain->IsBlending());

  fight.priority = 10;  // equal again: the later of the two to go live wins
  // Switching off and on between two steps makes board the latest to go live. It was created
  // first, so a rule based on order of creation would pick fight and fail here.
  board.Owner().SetActive(false);
  board.Owner().SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), &board);

  board.SetEnabled(false);
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), &fight);

  fight.Owner().Destroy();
  board.SetEnabled(false);
  // Read before the step, so that any movement made once no camera is live would show.
  const glm::vec3 left = At();
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), nullptr);
  EXPECT_EQ(At(), left) << "with none live the camera stays where it was";
}

TEST_F(Brain, ABlendReachesItsTargetExactlyAtTheEndOfItsDuration) {
  struct Case {
    Ease ease;
    float duration;
  };
  for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::InOutSine, 0.8f}, Case{Ease::OutBack, 1.25f},
                        Case{Ease::InOutCubic, 2.0f}}) {
    SCOPED_TRACE(EaseName(c.ease));
    World local;
    Camera* cam = nullptr;
    local.Instantiate("camera", [&](GameObject& root) {
      cam = &root.Add<Camera>();
      root.Add<CameraBrain>().defaultBlend = {c.duration, c.ease};
    });
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
    local.Instantiate("a", [&](GameObject& root) {
      root.transform.localPosition = {0, 10, -10};
      a = &root.Add<VirtualCamera>();
      a->fieldOfView = 30;
    });
    local.Instantiate("b", [&](GameObject& root) {
      root.transform.localPosition = {4, 2, 6};
      root.transform.SetLocalEulerAngles({30, 90, 0});
      b = &root.Add<VirtualCamera>();
      // Keeps b out of the first pick, so the first step cuts to a and raising the priority
      // afterwards starts a real blend.
      b->fieldOfView = 50;
      b->priority = 0;
    });
    local.Step(kFrame);
    b->priority = 50;

    float elapsed = 0;
    // The longest case gives 2.0 / 29, about 0.069 s a step, which stays under the tenth of a
    // second that a single step may count for.
    const float kStep = c.duration / 29.0f;  // steps that do not fall on frame boundaries
    for (int i = 0; i < 28; ++i) {
      local.Step(kStep);
      elapsed += kStep;
      // Only exact arrival is ruled out, not closeness, since OutBack runs past its target and
      // returns before the end.
      EXPECT_NE(cam->transform().Position(), b->transform().Position()) << "not there before the end";
    }
    // The remainder is taken from the summed steps, so the rounding gathered over 28 additions
    // does not leave the blend just short. The position must then equal the target exactly.
    local.Step(c.duration - elapsed);
    EXPECT_EQ(cam->transform().Position(), b->transform().Position());
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);
    EXPECT_NEAR(glm::dot(cam->transform().Rotation(), b->transform().Rotation()), 1.0f, 1e-5f);
    EXPECT_FALSE(cam->Get<CameraBrain>()->IsBlending());
  }
}

TEST_F(Brain, ALinearBlendIsHalfwayAtHalfTimeEvenWithTheGamePaused) {
  brain->defaultBlend = {1.0f, Ease::Linear};
  AddVirtual("a", {0, 0, 0}, 10, 30);
  VirtualCamera& b = AddVirtual("b", {10, 0, 0}, 0, 50);
  world.Step(kFrame);
  b.priority = 20;
  world.time.timeScale = 0;  // blends run on real time
  // The time of the step that notices a switch counts towards the blend, so a step of zero length
  // starts it at exactly nought.
  world.Step(0.0f);          // the switch is seen; no time has passed
  world.Step(0.05f);
  world.Step(0.07f);
  world.Step(0.08f);
  world.Step(0.1f);
  world.Step(0.2f);  // a step counts as at most a tenth of a second
  world.Step(0.1f);
  // The counted time is 0.05 + 0.07 + 0.08 + 0.1 + 0.1 + 0.1 = 0.5 s, the 0.2 step being cut to
  // 0.1. Half of a one-second linear blend puts x midway between 0 and 10 and the field of view
  // midway between 30 and 50.
  EXPECT_NEAR(At().x, 5.0f, 1e-4f);
  EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-4f);
}

TEST_F(Brain, AnInterruptedBlendSetsOffFromWhereItGotTo) {
  brain->defaultBlend = {1.0f, Ease::InOutSine};
  VirtualCamera& a = AddVirtual("a", {0, 0, 0}, 10);
  VirtualCamera& b = AddVirtual("b", {10, 0, 0}, 0);
  world.Step(kFrame);
  b.priority = 20;
  Run(0.5f);
  const glm::vec3 reached = At();
  // Makes sure the blend is well under way; near the start, the no-jump check below would prove
  // nothing.
  ASSERT_GT(reached.x, 1.0f);

  b.priority = 0;  // back to a, mid-way
  world.Step(kFrame);
  EXPECT_EQ(brain->ActiveCamera(), &a);
  // The new blend starts from the reached position and InOutSine sets off slowly, so one frame
  // moves the camera by only a few thousandths of a unit. Starting from b instead would jump by
  // several units.
  EXPECT_LT(glm::distance(At(), reached), 0.05f) << "no jump when the target changes";
  Run(1.0f);
  EXPECT_EQ(At(), glm::vec3(0));

  // The camera being blended to may carry its own blendIn, which takes the place of the brain's
  // one-second default.
  a.blendIn = CameraBlend{0.0f, Ease::Linear};  // a zero blend is a cut
  b.priority = 20;
  world.Step(kFrame);
  b.priority = 0;
  // One frame towards b has moved the camera slightly off a, so landing on exactly zero again
  // shows a cut and not the start of another blend.
  world.Step(kFrame);
  EXPECT_EQ(At(), glm::vec3(0));
  EXPECT_FALSE(brain->IsBlending());
}

}  // namespace
}  // namespace engine
