/*
 * Launches coins through the FlyerManager and checks what its callback pays. SpawnAt returns the
 * number of coins launched, 0 for a refusal, and the payments follow one by one as the coins land.
 * Pools exist only after the manager's first frame, so tests that expect coins step once before
 * they spawn.
 */
#include "framework/flyers/flyer_manager.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/support/frames.h"

using engine::GameObject;
using Tervalo::GameFramework::BezierFlyerItem;
using Tervalo::GameFramework::FlyerItem;
using Tervalo::GameFramework::FlyerManager;
using Tervalo::GameFramework::Prefab;

namespace {

constexpr int kCoin = 0;
// Types are indexes into flyerPrefabs, so with two entries 0 and 1 are valid, and -1 and 2 are
// refused.
constexpr int kBezierCoin = 1;
// The gap between two releases. The tenth coin leaves 9 * 50 = 450 ms after the first and, with a
// flight of 0.75 s, lands about 1.2 s in.
constexpr int kSpacingMs = 50;
constexpr int kEnoughFrames = 180;  // three seconds: every release and flight is over

template <class Item>
Prefab CoinPrefab() {
  return {"Coin", [](GameObject& root) {
            root.Add<engine::ui::RectTransform>();
            root.Add<Item>();
          }};
}

class FlyerTest : public ::testing::Test {
 protected:
  FlyerTest() {
    manager = &world.CreateObject("FlyerManager").Add<FlyerManager>();
    // The first pool starts with 2 coins and has to grow when ten are asked for; the second starts
    // empty and builds each coin on request.
    manager->flyerPrefabs = {{CoinPrefab<FlyerItem>(), {}, 2}, {CoinPrefab<BezierFlyerItem>(), {}, 0}};
  }

  int Spawn(int total, int maxFlyers, int type = kCoin) {
    // The callback runs in later frames, so it captures the fixture, whose vectors outlive the
    // call.
    return manager->SpawnAt(
        {0, 0, 0}, {300, 800, 0}, type, total, maxFlyers,
        [this](int value, int t) {
          values.push_back(value);
          types.push_back(t);
        },
        kSpacingMs);
  }
  int Paid() const { return std::accumulate(values.begin(), values.end(), 0); }

  engine::World world;
  FlyerManager* manager = nullptr;
  std::vector<int> values;
  std::vector<int> types;
};

TEST_F(FlyerTest, SharesAlwaysAddUpToTheAmountAndArriveInReleaseOrder) {
  struct Case {
    int total, maxFlyers, type;
    std::vector<int> shares;
  };
  // The coin count is the smaller of total and maxFlyers. Each coin carries total / count rounded
  // down and the last takes the rest: 25 over 10 gives nine of 2 and then 25 - 18 = 7; 26 over 4
  // gives 6, 6, 6 and 8.
  const Case cases[] = {
      {7, 10, kCoin, {1, 1, 1, 1, 1, 1, 1}},
      {25, 10, kCoin, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
      {3, 5, kCoin, {1, 1, 1}},
      {10, 1, kCoin, {10}},
      {26, 4, kBezierCoin, {6, 6, 6, 8}},  // a new pool that must build active coins
  };
  framework_test::StepFrames(world, 1);  // the manager builds its pools at its first frame
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " over at most " << c.maxFlyers);
    values.clear();
    types.clear();
    EXPECT_EQ(Spawn(c.total, c.maxFlyers, c.type), static_cast<int>(c.shares.size()));
    EXPECT_TRUE(values.empty());  // they fly first
    framework_test::StepFrames(world, kEnoughFrames);
    EXPECT_EQ(values, c.shares);
    EXPECT_EQ(types, std::vector<int>(c.shares.size(), c.type));
    EXPECT_EQ(manager->GetActiveCount(c.type), 0);  // every coin is back in its pool
  }
}

TEST_F(FlyerTest, RefusedRequestsLaunchNothing) {
  EXPECT_EQ(Spawn(10, 5), 0);  // before the first frame there are no pools
  framework_test::StepFrames(world, 1);
  struct Case {
    const char* name;
    int total, maxFlyers, type;
  };
  const Case cases[] = {
      {"negative type", 10, 5, -1},       {"type without a pool", 10, 5, 2},   {"nothing to pay", 0, 5, kCoin},
      {"negative amount", -10, 5, kCoin}, {"no flyers allowed", 10, 0, kCoin}, {"negative flyer count", 10, -3, kCoin},
  };
  for (const Case& c : cases) EXPECT_EQ(Spawn(c.total, c.maxFlyers, c.type), 0) << c.name;
  // A coin launched by mistake would pay only on landing, so time has to pass before the empty
  // list means anything.
  framework_test::StepFrames(world, kEnoughFrames);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(manager->GetActiveCount(kCoin), 0);
  // -1 marks a type without a pool, as against 0 for a pool with no coin out.
  EXPECT_EQ(manager->GetActiveCount(2), -1);
}

TEST_F(FlyerTest, PauseOrQuitPaysEveryCoinAtOnceAlsoThoseNotYetReleased) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    engine::World run;
    auto& flyers = run.CreateObject("FlyerManager").Add<FlyerManager>();
    flyers.flyerPrefabs = {{CoinPrefab<FlyerItem>(), {}, 2}};
    framework_test::StepFrames(run, 1);
    std::vector<int> paid;
    ASSERT_EQ(flyers.SpawnAt(
                  {0, 0, 0}, {300, 800, 0}, kCoin, 25, 10, [&](int value, int) { paid.push_back(value); }, kSpacingMs),
              10);
    framework_test::StepFrames(run, 6);  // about half of them are out, none has landed
    EXPECT_TRUE(paid.empty());
    EXPECT_GT(flyers.GetActiveCount(kCoin), 0);

    if (quit) {
      run.Quit();
    } else {
      run.SetPaused(true);
    }
    // No frame is stepped in between: all ten payments must be made inside Quit or SetPaused
    // itself.
    EXPECT_EQ(paid.size(), 10u);
    EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), 0), 25);
    EXPECT_EQ(flyers.GetActiveCount(kCoin), 0);

    run.SetPaused(false);
    // Running on shows that neither the coins in flight nor the unreleased ones are still due to
    // pay.
    framework_test::StepFrames(run, kEnoughFrames);
    EXPECT_EQ(paid.size(), 10u);  // nothing pays twice
  }
}

TEST_F(FlyerTest, AFlightTakesItsFlyTime) {
  framework_test::StepFrames(world, 1);
  ASSERT_EQ(Spawn(1, 1), 1);
  // 0.75 s at 60 frames a second, and the frame in which it lands.
  framework_test::StepFrames(world, 44);
  EXPECT_TRUE(values.empty());
  // 47 frames in all, two past the 45 that 0.75 s takes.
  framework_test::StepFrames(world, 3);
  EXPECT_EQ(values, std::vector<int>{1});
}

}  // namespace
