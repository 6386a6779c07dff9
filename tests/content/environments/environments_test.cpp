// The game's own environments: every row of the packaged table has one, and
// a level dresses the stage in the environment of its block.
#include "content/environments/environments.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/environment/env_manager.h"
#include "battle/environment/environment_data.h"
#include "battle/environment/environment_loader.h"
#include "content/support/game_run.h"
#include "core/flow/game.h"
#include "data/tables/place_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/image_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"
#include "framework/prefab.h"

namespace content_test {
namespace {

// Checks the environments at three depths: the registered data alone, the choice a running game
// makes from the level, and the shape of each scenery once it stands. The first test needs no game
// and registers the environments into its own assets; the others start a game and use the assets
// and loader found there. The scenery check is shared between the table's environments, reached
// through the loader, and the bonus one, built straight from its template.
TEST(Environments, EveryRowOfTheTableAndTheBonusLevelHaveAnEnvironmentWithAColourSetPerMaterial) {
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  content::RegisterEnvironments(assets);
  Tervalo::GameFramework::EnviDataCollection table;
  ASSERT_TRUE(table.SetDataFromText(assets.ReadText("data/envi_config.csv").value_or("")));
  // The bonus environment has no row of its own to be found by, so its id is put in by hand before
  // the table's ids join it.
  std::vector<std::string> ids{"bonus"};
  for (const auto& row : table) ids.push_back(row.Id);
  // The expected count comes from the shared materials themselves, so adding a material there
  // fails every environment that has no colour set for it.
  const size_t materials = content::SharedStageMaterials(assets).InOrder().size();
  for (const std::string& id : ids) {
    const auto data = assets.DataNow<Quorbel::EnvironmentData>(std::string(Quorbel::EnvManager::PREFIX) + id);
    ASSERT_NE(data, nullptr) << id;
    EXPECT_TRUE(data->envTemplate) << id;
    EXPECT_EQ(data->materialData.size(), materials) << id;
  }
}

TEST(Environments, TheEleventhLevelStandsInTheSecondEnvironmentWithItsScenery) {
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  // The profile counts levels from 0, so 10 is the eleventh level. It is set before the restart,
  // which then begins that level.
  run.Hub().GetUserProfile().SetCurrentLevel(10);
  run.Find<Game>()->RestartLevel();
  run.Do("wait 3");
  auto* loader = run.Find<Quorbel::EnvironmentLoader>();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->IsDataLoaded());
  EXPECT_EQ(loader->Data()->envTemplate.name, "Scenery");
  EXPECT_FALSE(loader->Owner().Children().empty()) << "the scenery stands";
  const glm::vec4* grass = loader->materials[0]->FindColor("grass");
  ASSERT_NE(grass, nullptr);
  // Sand has nearly as much red as green or more: with green at 0.5, red must exceed 0.45.
  EXPECT_GT(grass->r, grass->g * 0.9f) << "the canyon's sand, not the meadow's lawn";
}

/// Checks that `scenery` stands as one merged mesh with nothing on the board's
/// tray (world units: x -5.9..5.9, z -6.7..6.7).
void ExpectOneMeshClearOfTheBoard(engine::World& world, const engine::GameObject& scenery, const std::string& id) {
  // Climbs from the object through its parents until it meets the scenery or runs out, so
  // renderers elsewhere in the world are not counted.
  const auto under = [&](const engine::GameObject* object) {
    for (; object; object = object->Parent())
      if (object == &scenery) return true;
    return false;
  };
  std::vector<const engine::MeshRenderer*> shown;
  for (auto* renderer : world.FindObjectsOfType<engine::MeshRenderer>())
    if (renderer->visible && under(&renderer->Owner())) shown.push_back(renderer);
  // Fatal, because the first entry is read below; it ends only this helper, and the caller goes on
  // to its next environment.
  ASSERT_EQ(shown.size(), 1u) << id << ": the scenery stands, merged into one mesh";
  const glm::mat4 toWorld = shown[0]->Owner().transform.WorldMatrix();
  int onTheBoard = 0;
  for (const engine::ModelVertex& vertex : shown[0]->model->vertices) {
    const glm::vec3 at = toWorld * glm::vec4(vertex.position, 1);
    // Height is ignored and the edges are exclusive: a corner at x 5, z 6 counts at any height,
    // one at x 5.9 does not.
    if (std::abs(at.x) < 5.9f && std::abs(at.z) < 6.7f) ++onTheBoard;
  }
  EXPECT_EQ(onTheBoard, 0) << id << ": corners of props on the board";
}

TEST(Environments, EachBlockOfLevelsTakesItsRowsEnvironmentWhoseSceneryStandsMergedRoundTheBoard) {
  struct Case {
    int level;
    const char* id;
  };
  // the table's rows in turn, ten levels each, and round again past the fourth
  const Case cases[] = {{11, "Canyon"}, {21, "Glacier"}, {31, "Volcano"}, {41, "Meadow"}, {1, "Meadow"}};
  Install install;
  GameRun run(install);
  ASSERT_TRUE(run.WaitForStart());
  auto* assets = run.World().Service<engine::Assets>();
  ASSERT_NE(assets, nullptr);
  auto* loader = run.Find<Quorbel::EnvironmentLoader>();
  ASSERT_NE(loader, nullptr);
  for (const Case& c : cases) {
    // The level number here starts at 1, unlike the profile's index. Level 41 opens the fifth
    // block and so returns to the first row, the same as level 1.
    loader->InitEnvironment(c.level);
    run.Do("wait 0.1");
    ASSERT_TRUE(loader->IsDataLoaded()) << c.level;
    const auto expected = assets->DataNow<Quorbel::EnvironmentData>(std::string(Quorbel::EnvManager::PREFIX) + c.id);
    // Compares addresses, not contents: the loader must hold the very object the assets hand out
    // for that id.
    EXPECT_EQ(loader->Data(), expected.get()) << c.level << " should stand in " << c.id;
    engine::GameObject* scenery = loader->Instantiate();
    ASSERT_NE(scenery, nullptr) << c.id;
    ExpectOneMeshClearOfTheBoard(run.World(), *scenery, c.id);
  }
  const auto bonus = assets->DataNow<Quorbel::EnvironmentData>(std::string(Quorbel::EnvManager::PREFIX) + "bonus");
  ASSERT_NE(bonus, nullptr);
  ExpectOneMeshClearOfTheBoard(run.World(), Tervalo::GameFramework::Instantiate(run.World(), bonus->envTemplate),
                               "bonus");
}

}  // namespace
}  // namespace content_test
