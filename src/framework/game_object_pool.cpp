/*
 * Moves references between two lists, the handed-out objects and the queue, so that instances are
 * reused. The constructor, Get and AddQueued build through Make, and Deactive is the way back to
 * the queue. A reference does not keep its object alive, so either list may hold entries that read
 * as null.
 */
#include "framework/game_object_pool.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

GameObjectPool::GameObjectPool(engine::World& world, Prefab prefab, int defaultSize, engine::GameObject* parent)
    : world(world), prefab(std::move(prefab)), defaultSize(defaultSize), parent(parent), hasParent(parent != nullptr) {
  for (int i = 0; i < defaultSize; ++i) {
    engine::GameObject* object = Make();
    if (!object) break;
    object->SetActive(false);
    deactivePool.emplace_back(object);
  }
}

engine::GameObject* GameObjectPool::Make() {
  if (!prefab) return nullptr;
  engine::GameObject* under = parent.Get();
  // A dead parent reads as null, which would otherwise build at the scene root.
  if (hasParent && !under) return nullptr;
  return &Instantiate(world, prefab, under);
}

engine::GameObject* GameObjectPool::Get() {
  engine::GameObject* object = nullptr;
  if (!deactivePool.empty()) {
    object = deactivePool.front().Get();
    // Removed even when its object is gone, so the next call moves on to the next entry.
    deactivePool.pop_front();
  } else {
    object = Make();
  }
  if (!object) return nullptr;
  object->name = prefab.name.empty() ? object->name : prefab.name;
  activePool.emplace_back(object);
  return object;
}

void GameObjectPool::Deactive(engine::GameObject& object) {
  const engine::Ref<engine::GameObject> ref(object);
  std::erase(activePool, ref);
  if (object.ActiveSelf()) object.SetActive(false);
  // Queued twice, one object could be handed to two users at once.
  if (std::find(deactivePool.begin(), deactivePool.end(), ref) == deactivePool.end()) deactivePool.push_back(ref);
}

void GameObjectPool::DeactiveAll() {
  while (!activePool.empty()) {
    if (engine::GameObject* object = activePool.front().Get()) {
      Deactive(*object);
    } else {
      activePool.erase(activePool.begin());  // destroyed while handed out: nothing to queue
    }
  }
}

void GameObjectPool::CleanUp() {
  // With 5 queued and a defaultSize of 3 the two oldest go; handed-out objects do not count, and a
  // negative defaultSize turns trimming off.
  while (defaultSize >= 0 && static_cast<int>(deactivePool.size()) > defaultSize) {
    if (engine::GameObject* object = deactivePool.front().Get()) object->Destroy();
    deactivePool.pop_front();
  }
}

void GameObjectPool::ForceClearAll() {
  DeactiveAll();
  for (auto& ref : deactivePool)
    if (engine::GameObject* object = ref.Get()) object->Destroy();
  deactivePool.clear();
  // From here on Make returns null, so Get and AddQueued build nothing.
  prefab = {};
}

bool GameObjectPool::AddQueued() {
  engine::GameObject* object = Make();
  if (!object) return false;
  object->SetActive(false);
  deactivePool.emplace_back(object);
  return true;
}

engine::GameObject* GameObjectPool::GetActive(int index) const {
  if (index < 0 || index >= ActiveCount()) return nullptr;
  return activePool[static_cast<size_t>(index)].Get();
}

}  // namespace Tervalo::GameFramework
