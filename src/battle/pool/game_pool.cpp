/*
 * Serves spawned objects from pools that are made on demand and kept by name. Requests go through
 * GetPool, which waits out a running load of the same name, returns a finished pool or loads the
 * template itself. Counts asked for ahead of time are remembered until the pool exists and are
 * then built at once. Since loading suspends, the code checks after a wait that the component is
 * still there.
 */
#include "battle/pool/game_pool.h"

#include <algorithm>
#include <cctype>

#include "framework/asset_manager.h"

namespace Quorbel {

using Tervalo::GameFramework::AssetManager;
using Tervalo::GameFramework::GameObjectPool;

namespace {

bool IsBlank(const std::string& name) {
  // An empty name counts as blank too. The unsigned char parameter matters, as std::isspace is
  // undefined for negative values.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The in-flight mark of one name: cleared however the load ends, so that
/// requests waiting for it go on.
class RequestMark {
 public:
  RequestMark(engine::Ref<GamePool> owner, std::map<std::string, bool>& marks, std::string name)
      : owner(owner), marks(marks), name(std::move(name)) {
    marks[this->name] = true;
  }
  ~RequestMark() {
    // `marks` belongs to the owner, so it may be touched only while the owner lives.
    if (owner) marks[name] = false;
  }
  // A copy would clear the mark on its own destruction, while the load still runs.
  RequestMark(const RequestMark&) = delete;
  RequestMark& operator=(const RequestMark&) = delete;

 private:
  engine::Ref<GamePool> owner;
  std::map<std::string, bool>& marks;
  std::string name;
};

}  // namespace

bool GamePool::IsLoading() const {
  // Names stay in the map with false after their load, so the value counts, not the presence.
  return std::any_of(requestingPools.begin(), requestingPools.end(), [](const auto& entry) { return entry.second; });
}

engine::Task<GameObjectPool*> GamePool::GetPool(std::string poolName) {
  if (IsBlank(poolName)) co_return nullptr;
  const engine::Ref<GamePool> self(this);
  // When a load fails, the first waiter to resume finds neither mark nor pool and tries the load
  // itself; the others wait for it in turn.
  for (auto it = requestingPools.find(poolName); it != requestingPools.end() && it->second;
       it = requestingPools.find(poolName)) {
    co_await engine::EndOfFrame();
    if (!self) co_return nullptr;
  }
  if (auto it = poolsDict.find(poolName); it != poolsDict.end()) co_return it->second.get();

  AssetManager* assets = AssetManager::Instance(GetWorld());
  if (!assets) co_return nullptr;
  const engine::Ref<AssetManager> loader(assets);
  RequestMark mark(self, requestingPools, poolName);
  const Tervalo::GameFramework::Prefab* prefab = co_await loader->GetPrefab(poolName);
  if (!self || !prefab) co_return nullptr;
  auto [it, added] = poolsDict.try_emplace(poolName);
  if (added) {
    it->second = std::make_unique<GameObjectPool>(GetWorld(), *prefab, kPremadeCopies, &Owner());
    if (auto wanted = wantedAhead.find(poolName); wanted != wantedAhead.end()) BuildAhead(*it->second, wanted->second);
  }
  co_return it->second.get();
}

void GamePool::Deactive(std::string poolName, engine::GameObject& object) {
  const engine::Ref<engine::GameObject> target(object);
  // The lambda captures nothing: its arguments are kept in the coroutine's frame, while captures
  // would die with the temporary lambda.
  Run([](GamePool& self, std::string name, engine::Ref<engine::GameObject> target) -> engine::Task<> {
    GameObjectPool* pool = co_await self.GetPool(std::move(name));
    if (pool && target) pool->Deactive(*target);
  }(*this, std::move(poolName), target));
}

engine::Task<int> GamePool::GetActiveCount(std::string poolName) {
  const engine::Ref<GamePool> self(this);
  GameObjectPool* pool = co_await GetPool(std::move(poolName));
  co_return self&& pool ? pool->ActiveCount() : 0;
}

void GamePool::Preload(std::string poolName, int copies) {
  if (IsBlank(poolName)) return;
  int& wanted = wantedAhead[poolName];
  // Requests for one name add up under the cap: 90 and then 10 give 96. Negative copies count as
  // zero.
  wanted = std::min(kMostAhead, wanted + std::max(0, copies));
  if (auto it = poolsDict.find(poolName); it != poolsDict.end()) {
    BuildAhead(*it->second, wanted);
    return;
  }
  Run([](GamePool& self, std::string name) -> engine::Task<> { co_await self.GetPool(std::move(name)); }(
                                               *this, std::move(poolName)));
}

void GamePool::BuildAhead(GameObjectPool& pool, int wanted) {
  // At once, where it is asked for: building may draw on the world's random
  // numbers, and a fight plays the same at every frame rate.
  while (pool.ActiveCount() + pool.QueuedCount() < wanted)
    if (!pool.AddQueued()) return;
}

}  // namespace Quorbel
