// The very first scene hands over to the services scene and says so.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

TEST(FirstScene, LoadsTheServicesSceneAndLogsTheHandOver) {
  engine::World world;
  bool built = false;
  world.RegisterScene("PreloadGlobalServices", [&](engine::World&) { built = true; });
  std::vector<std::string> lines;
  // The previous sink is kept so that it can be put back: the temporary one writes into the local
  // `lines` and must not outlive this test.
  const engine::LogSink before =
      engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  world.Instantiate("Boot", [](engine::GameObject& root) { content::StartFirstScene(root); });
  // Ten frames at most, so a hand-over that never comes ends in a failed expectation, not an
  // endless loop.
  for (int frame = 0; frame < 10 && !built; ++frame) world.Step(1 / 60.0f);
  engine::SetLogSink(before);
  EXPECT_TRUE(built);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "RequestATT: entering game's startup scene..."), 1);
}
