// The game's own environments: every row of the packaged table has one, and
// a level dresses the stage in the environment of its block.
#include "content/environments/environments.h"

#include <filesystem>
#include <string>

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

namespace content_test {
namespace {

TEST(Environments, EveryRowOfTheTableAndTheBonusLevelHaveAnEnvironmentWithAColourSetPerMaterial) {
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  content::RegisterEnvironments(assets);
  Tervalo::GameFramework::EnviDataCollection table;
  ASSERT_TRUE(table.SetDataFromText(assets.ReadText("data/envi_config.csv").value_or("")));
  std::vector<std::string> ids{"bonus"};
  for (const auto& row : table) ids.push_back(row.Id);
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
  EXPECT_GT(grass->r, grass->g * 0.9f) << "the canyon's sand, not the meadow's lawn";
}

}  // namespace
}  // namespace content_test
