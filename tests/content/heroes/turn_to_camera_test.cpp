// A fighting hero shows the camera part of its face, and what the fight reads
// of its facing is still the fight's own: the turn never leaks into it.
#include "content/heroes/turn_to_camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/heroes/merge_hero.h"
#include "content/support/game_run.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace content_test {
namespace {

using Quorbel::HeroState;
using Quorbel::MergeHero;
using Quorbel::TurnToCamera;

// The horizontal angle between two directions, radians.
float Between(glm::vec3 a, glm::vec3 b) {
  a.y = 0;
  b.y = 0;
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

TEST(TurnToCamera, AFighterTurnsPartWayToTheCameraOverItsOwnFacingAndAWinnerFacesThePlayer) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  run.Do("wait 3");
  run.Do("tap buy:G1");
  run.Do("wait 1");
  run.Do("drag 3 13");
  run.Do("wait 0.5");
  run.Do("tap fight");
  run.Do("wait 1.5");  // the archer has found its foe and stands shooting
  const engine::Camera* camera = engine::Camera::Main(run.World());
  ASSERT_NE(camera, nullptr);
  const glm::vec3 eye = camera->Owner().transform.Position();
  bool sawFighter = false;
  for (TurnToCamera* turn : run.World().FindObjectsOfType<TurnToCamera>()) {
    const MergeHero* hero = turn->hero.Get();
    // Ours fight facing away from the camera: theirs face it already.
    if (!hero || hero->Side() != Quorbel::FactionSide::OUR_SIDE || hero->State() != HeroState::ATTACK ||
        !hero->Target())
      continue;
    sawFighter = true;
    const engine::Transform& model = turn->Owner().transform;
    const glm::vec3 shown = model.Forward();
    const glm::vec3 own = glm::angleAxis(-turn->Turn(), glm::vec3(0, 1, 0)) * shown;
    const glm::vec3 toFoe = hero->Target()->Position() - model.Position();
    EXPECT_GT(std::abs(turn->Turn()), glm::radians(10.0f));
    EXPECT_LT(Between(own, toFoe), glm::radians(8.0f)) << "the turn leaked into the fight's facing";
    EXPECT_LT(Between(shown, eye - model.Position()), Between(own, eye - model.Position()));
  }
  EXPECT_TRUE(sawFighter);
  Json state = run.Do("state");
  for (int i = 0; i < 60 && state["phase"] != "Win"; ++i) state = run.Do("wait 0.5");
  ASSERT_EQ(state["phase"], "Win");
  run.Do("wait 1");
  bool sawWinner = false;
  for (TurnToCamera* turn : run.World().FindObjectsOfType<TurnToCamera>()) {
    const MergeHero* hero = turn->hero.Get();
    if (!hero || hero->State() != HeroState::WIN) continue;
    sawWinner = true;
    const engine::Transform& model = turn->Owner().transform;
    EXPECT_LT(Between(model.Forward(), eye - model.Position()), glm::radians(45.0f));
  }
  EXPECT_TRUE(sawWinner);
}

}  // namespace
}  // namespace content_test
