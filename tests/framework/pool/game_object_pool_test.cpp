/*
 * Checks how a pool moves objects between its queue and its active list, numbering each object as
 * it is built to tell instances apart. Get takes the oldest queued object or builds one, Deactive
 * and DeactiveAll put objects back, and CleanUp and ForceClearAll destroy them.
 */
#include "framework/game_object_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

using engine::GameObject;
using engine::World;
using Tervalo::GameFramework::GameObjectPool;
using Tervalo::GameFramework::Prefab;

namespace {

struct Marker : engine::Component {
  int id = 0;
};

class PoolTest : public ::testing::Test {
 protected:
  Prefab MarkedPrefab() {
    // Numbers start at 1 and follow the order of building. The builder keeps a pointer to the
    // fixture, so it must not outlive it.
    return {"Coin", [this](GameObject& root) { root.Add<Marker>().id = ++built; }};
  }
  // -1 matches no built object, so a null from Get fails a comparison instead of crashing.
  static int IdOf(GameObject* object) { return object ? object->Get<Marker>()->id : -1; }

  World world;
  int built = 0;
};

TEST_F(PoolTest, HandsOutQueuedInstancesOldestFirstWithoutActivatingThem) {
  GameObject& holder = world.CreateObject("holder");
  GameObjectPool pool(world, MarkedPrefab(), 2, &holder);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(pool.QueuedCount(), 2);

  GameObject* a = pool.Get();
  GameObject* b = pool.Get();
  GameObject* c = pool.Get();  // the queue is empty: a new one, as built
  EXPECT_EQ(IdOf(a), 1);
  EXPECT_EQ(IdOf(b), 2);
  EXPECT_EQ(IdOf(c), 3);
  // Switching a queued object on is left to the caller; Get only hands it over.
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_EQ(c->Parent(), &holder);
  EXPECT_EQ(c->name, "Coin");
  EXPECT_EQ(pool.ActiveCount(), 3);
  EXPECT_EQ(pool.GetActive(0), a);
  EXPECT_EQ(pool.GetActive<Marker>(2)->id, 3);
  // Valid indexes run from 0 to ActiveCount() - 1; outside them the answer is null.
  EXPECT_EQ(pool.GetActive(pool.ActiveCount()), nullptr);
  EXPECT_EQ(pool.GetActive(-1), nullptr);

  // Returned in first-in order, so the next request hands out the first one again.
  c->SetActive(true);
  pool.DeactiveAll();
  EXPECT_EQ(pool.ActiveCount(), 0);
  EXPECT_FALSE(c->ActiveSelf());
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), c);
}

TEST_F(PoolTest, EmptyPoolBuildsAtFirstRequestAndAReturnIsQueuedOnce) {
  GameObjectPool pool(world, MarkedPrefab(), 0);
  EXPECT_EQ(built, 0);
  Marker* marker = pool.Get<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(built, 1);

  GameObject& object = marker->Owner();
  pool.Deactive(object);
  // Queued twice, the object would be handed out to two callers at once.
  pool.Deactive(object);
  EXPECT_EQ(pool.QueuedCount(), 1);
  EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(PoolTest, CleanUpKeepsDefaultSizeQueued) {
  GameObjectPool pool(world, MarkedPrefab(), 2);
  std::vector<GameObject*> out;
  for (int i = 0; i < 5; ++i) out.push_back(pool.Get());
  for (GameObject* object : out) pool.Deactive(*object);
  // Of five returned objects the three oldest, 1 to 3, are destroyed, and 4 and 5 stay.
  pool.CleanUp();
  EXPECT_EQ(pool.QueuedCount(), 2);
  int destroyed = 0;
  for (GameObject* object : out) destroyed += object->IsAlive() ? 0 : 1;
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(out[3]->IsAlive());  // the newest returns stay
  EXPECT_TRUE(out[4]->IsAlive());
}

TEST_F(PoolTest, DestroyedQueuedInstanceAndAClearedPoolYieldNothing) {
  GameObjectPool pool(world, MarkedPrefab(), 1);
  GameObject* queued = pool.Get();
  pool.Deactive(*queued);
  queued->Destroy();
  // The dead entry is used up by this call, so null here does not mean the pool is finished: the
  // next Get builds a new object.
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(pool.ActiveCount(), 0);

  GameObject* live = pool.Get();
  ASSERT_NE(live, nullptr);
  pool.ForceClearAll();
  EXPECT_FALSE(live->IsAlive());
  // The queue is empty, which would otherwise lead to a new build; after ForceClearAll the pool
  // builds no more.
  EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
