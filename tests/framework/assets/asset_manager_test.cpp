/*
 * Checks that prefab loads are shared, cached and cleared up, by running requests as tasks of an
 * Asker and stepping frames until they answer. An id is marked as loading as soon as it is asked
 * for; the mark goes when the load ends, and only a successful load leaves a cache entry.
 */
#include "framework/asset_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "framework/support/frames.h"
#include "framework/support/log_capture.h"

using Tervalo::GameFramework::AssetManager;
using Tervalo::GameFramework::Prefab;

namespace {

struct Asker : engine::Component {
  std::vector<const Prefab*> answers;
  // Counts null answers too, which tells a request that ended with nothing from one still waiting.
  int answered = 0;
  engine::Task<> Ask(AssetManager& manager, std::string id) {
    answers.push_back(co_await manager.GetPrefab(std::move(id)));
    ++answered;
  }
};

class AssetManagerTest : public ::testing::Test {
 protected:
  AssetManagerTest() : assets(".", images) {
    world.Provide(&assets);
    // Requests leave out the Prefabs/ prefix: the id Chest/WoodenChest finds this template.
    assets.RegisterTemplate("Prefabs/Chest/WoodenChest", [](engine::GameObject&) {});
    manager = &world.CreateObject("AssetManager").Add<AssetManager>();
    asker = &world.CreateObject("asker").Add<Asker>();
  }

  framework_test::LogCapture log;
  engine::World world;
  engine::ImageStore images;
  engine::Assets assets;
  AssetManager* manager = nullptr;
  Asker* asker = nullptr;
};

TEST_F(AssetManagerTest, TwoRequestsInOneFrameShareOneLoadAndTheCache) {
  asker->Run(asker->Ask(*manager, "Chest/WoodenChest"));
  EXPECT_TRUE(manager->IsLoading("Chest/WoodenChest"));
  asker->Run(asker->Ask(*manager, "Chest/WoodenChest"));
  framework_test::StepFrames(world, 3);

  ASSERT_EQ(asker->answered, 2);
  ASSERT_NE(asker->answers[0], nullptr);
  EXPECT_EQ(asker->answers[0], asker->answers[1]);
  EXPECT_EQ(asker->answers[0]->name, "WoodenChest");
  EXPECT_TRUE(manager->IsCached("Chest/WoodenChest"));
  EXPECT_FALSE(manager->IsLoading("Chest/WoodenChest"));

  // Cached: preloading it again logs and loads nothing.
  log.Clear();
  manager->PreloadPrefab("Chest/WoodenChest");
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AssetManagerTest, AFailedLoadLeavesNeitherCacheNorMark) {
  // No template is registered under this id, so the load is bound to fail.
  manager->PreloadPrefab("Bullet_1");
  EXPECT_EQ(log.Count("=====Try cached prefab for: Bullet_1"), 1);
  EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Info) << "a preload is no error";
  EXPECT_TRUE(manager->IsLoading("Bullet_1"));
  manager->PreloadPrefab("Bullet_1");  // in flight: nothing more
  EXPECT_EQ(log.Count("=====Try cached prefab for: Bullet_1"), 1);
  framework_test::StepFrames(world, 2);

  EXPECT_FALSE(manager->IsLoading("Bullet_1"));
  EXPECT_FALSE(manager->IsCached("Bullet_1"));
  // The failure left no mark behind, so a new request runs its own course and ends with null
  // instead of waiting on the old load.
  asker->Run(asker->Ask(*manager, "Bullet_1"));
  framework_test::StepFrames(world, 2);
  ASSERT_EQ(asker->answered, 1);
  EXPECT_EQ(asker->answers[0], nullptr);
}

TEST_F(AssetManagerTest, DestroyedMidLoadTheRequestEndsQuietly) {
  asker->Run(asker->Ask(*manager, "Chest/WoodenChest"));
  // The asker outlives the manager, so its waiting task must still be resumed, with null, rather
  // than left hanging.
  manager->Owner().Destroy();
  framework_test::StepFrames(world, 3);
  ASSERT_EQ(asker->answered, 1);
  EXPECT_EQ(asker->answers[0], nullptr);
}

}  // namespace
