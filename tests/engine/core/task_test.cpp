/*
 * Runs coroutine tasks on a host component and steps the world by hand to see when they resume. A
 * task starts inside Run, stops at its first wait and goes on during a later Step, so each test
 * counts frames to know what must have happened. Results come back through references to locals of
 * the test, and errors through an await or the log.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.0f;

struct Host : Component {};

Task<int> Answer() {
  co_await NextFrame();
  co_return 42;
}

Task<> Fails() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST(Task, RunsAtOnceUpToItsFirstWaitAndReturnsAValue) {
  World world;
  auto& host = world.CreateObject("h").Add<Host>();
  int got = 0;
  bool startedAtOnce = false;
  // Locals are passed as parameters, not captured, because the closure ends with this statement
  // while the coroutine still has to resume.
  host.Run([](int& out, bool& started) -> Task<> {
    started = true;
    out = co_await Answer();
  }(got, startedAtOnce));
  EXPECT_TRUE(startedAtOnce);
  EXPECT_EQ(got, 0);
  // One step is enough: the inner task finishes and its awaiter goes on within the same frame.
  world.Step(kFrame);
  EXPECT_EQ(got, 42);
}

TEST(Task, ErrorReachesTheAwaiterOrIsLoggedOnce) {
  World world;
  std::vector<std::string> errors;
  auto previous = SetLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  auto& host = world.CreateObject("h").Add<Host>();
  bool caught = false;
  host.Run([](bool& c) -> Task<> {
    try {
      co_await Fails();
    } catch (const std::runtime_error&) {
      c = true;
    }
  }(caught));
  host.Run(Fails());  // nobody awaits this one
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  host.Owner().Destroy();
  world.Step(kFrame);
  // Put back before the checks, since the test's sink refers to the local errors and a failed
  // ASSERT leaves the function early.
  SetLogSink(previous);
  EXPECT_TRUE(caught);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(Task, DelaysFollowScaledTimeAndWaitUntilIsTestedAfterEachFrame) {
  World world;
  world.time.timeScale = 2;
  auto& host = world.CreateObject("h").Add<Host>();
  int delayFrame = -1, untilFrame = -1;
  int counter = 0;
  host.Run([](World& w, int& frame) -> Task<> {
    co_await Delay(0.5);  // 0.25 s of real time at scale 2
    frame = static_cast<int>(w.time.frameCount);
  }(world, delayFrame));
  host.Run([](World& w, int& c, int& frame) -> Task<> {
    co_await WaitUntil([&] { return c >= 3; });
    frame = static_cast<int>(w.time.frameCount);
  }(world, counter, untilFrame));
  for (int i = 1; i <= 20; ++i) {
    // Set before the step, so the condition turns true in frame 3 and is seen at the end of that
    // same frame.
    counter = i;
    world.Step(kFrame);
  }
  EXPECT_EQ(delayFrame, 15);  // 15 frames of 1/60 s reach 0.25 s
  EXPECT_EQ(untilFrame, 3);
}

TEST(Task, WhenAllWaitsForEveryTask) {
  World world;
  auto& host = world.CreateObject("h").Add<Host>();
  bool done = false;
  host.Run([](bool& d) -> Task<> {
    std::vector<Task<>> tasks;
    tasks.push_back([]() -> Task<> { co_await Delay(0.1); }());
    tasks.push_back([]() -> Task<> { co_await Delay(0.3); }());
    co_await WhenAll(std::move(tasks));
    d = true;
  }(done));
  // 12 frames are 0.2 s, past the first delay but not the second; ten more reach 0.37 s, past
  // both.
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  EXPECT_FALSE(done);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_TRUE(done);
}

TEST(Task, WaitUntilForTimesOut) {
  World world;
  auto& host = world.CreateObject("h").Add<Host>();
  // Empty until the wait ends, which tells a wait that never returned from one that timed out with
  // false.
  std::optional<bool> result;
  host.Run([](std::optional<bool>& r) -> Task<> { r = co_await WaitUntilFor([] { return false; }, 0.5); }(result));
  for (int i = 0; i < 40; ++i) world.Step(kFrame);
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
}

}  // namespace
}  // namespace engine
