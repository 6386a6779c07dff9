/*
 * Loads a scene twice and checks that each load reports a start and a finish, and that the waiting
 * task resumes with the new scene in place. Flow awaits the load and then looks for the
 * LevelMarker that the scene's builder adds.
 */
#include "framework/scene_loader_manager.h"

#include <gtest/gtest.h>

#include "framework/support/frames.h"

using Tervalo::GameFramework::UI::SceneLoaderManager;

namespace {

struct LevelMarker : engine::Component {};

struct Flow : engine::Component {
  bool loaded = false;
  engine::Task<> Load(std::string scene) {
    co_await SceneLoaderManager::Instance()->LoadSceneByName(std::move(scene));
    loaded = GetWorld().FindObjectOfType<LevelMarker>() != nullptr;  // the new scene stands
  }
};

TEST(SceneLoaderManager, ReportsBothFunnelStepsAroundEveryLoad) {
  engine::World world;
  world.RegisterScene("MainGame", [](engine::World& w) { w.CreateObject("level").Add<LevelMarker>(); });
  world.CreateObject("services").Add<SceneLoaderManager>();
  auto& flow = world.CreateObject("flow").Add<Flow>();
  // A load clears away the old scene's objects; unless kept, the flow would go with them and its
  // task could not finish.
  world.DontDestroyOnLoad(flow.Owner());

  std::vector<std::string> steps;
  auto listening =
      SceneLoaderManager::Instance()->onFunnelEvent.Subscribe([&](std::string_view step) { steps.emplace_back(step); });
  for (int load = 0; load < 2; ++load) {
    flow.loaded = false;
    flow.Run(flow.Load("MainGame"));
    // The start is reported inside Run, before any frame: 1 step in the first round and 2 * 1 + 1
    // = 3 in the second.
    EXPECT_EQ(steps.size(), 2u * static_cast<size_t>(load) + 1);
    framework_test::StepFrames(world, 3);
    EXPECT_TRUE(flow.loaded);
    EXPECT_NE(world.FindObjectOfType<LevelMarker>(), nullptr);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"load_gameplay_start", "load_gameplay_finish", "load_gameplay_start",
                                             "load_gameplay_finish"}));
}

}  // namespace
