/*
 * Checks that a component's coroutine runs no further than its first NextFrame when started, then
 * ticks once per world step until its loop ends.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

using namespace engine;

namespace {

struct Counter : Component {
  int ticks = 0;
  Task<> CountFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

TEST(Task, RunsAtOnceUpToItsFirstWait) {
  World world;
  auto& c = world.CreateObject("o").Add<Counter>();
  c.Run(c.CountFrames(3));
  EXPECT_EQ(c.ticks, 0);
  for (int i = 0; i < 5; ++i) world.Step(1 / 60.0f);
  EXPECT_EQ(c.ticks, 3);
}

}  // namespace
