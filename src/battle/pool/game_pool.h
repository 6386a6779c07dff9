// The level's one pool service: every object a level spawns during play
// (heroes, arrows, falling objects, effects) comes from here. It keeps one
// object pool per pool name, made on the first request for that name from the
// template at "Prefabs/" + name, and concurrent first requests for one name
// load that template once: later ones wait, frame by frame, for the first.
// A component of the level scene; its pools and their objects go with it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"
#include "framework/game_object_pool.h"

namespace Quorbel {

class GamePool final : public engine::Component {
 public:
  static constexpr int kPremadeCopies = 1;  // so that the first spawn needs no second build
  static constexpr int kMostAhead = 96;     // instances of one pool built ahead, whatever asks

  /// An object of the pool `poolName`, as its component T; empty when the pool
  /// cannot be made (no template) or the object has no T. It is left inactive:
  /// the caller places and activates it.
  template <class T>
  engine::Task<engine::Ref<T>> Get(std::string poolName);
  /// Takes `object` back into the pool of that name (made first when there is
  /// none yet). Fire and forget.
  void Deactive(std::string poolName, engine::GameObject& object);
  /// Objects of that pool handed out and not returned; 0 without a pool.
  engine::Task<int> GetActiveCount(std::string poolName);
  /// The index-th handed-out object of that pool, empty beyond the count.
  template <class T>
  engine::Task<engine::Ref<T>> GetActiveAt(std::string poolName, int index);
  /// Makes the pool now, so that the first spawn does not wait for its template,
  /// and has it hold `copies` more instances (up to `kMostAhead`): each user says
  /// how many it may have out at once, so that a fight in full swing takes
  /// instances instead of building them.
  void Preload(std::string poolName, int copies = kPremadeCopies);

  /// Whether a template is being loaded for some pool.
  bool IsLoading() const;
  bool HasPool(const std::string& poolName) const { return poolsDict.contains(poolName); }

 private:
  /// The pool of that name, made on first use; null for a blank name or a name
  /// without a template. The pool lives as long as this component.
  engine::Task<Tervalo::GameFramework::GameObjectPool*> GetPool(std::string poolName);

  std::map<std::string, std::unique_ptr<Tervalo::GameFramework::GameObjectPool>> poolsDict;
  std::map<std::string, bool> requestingPools;  // true while that name's template loads
  std::map<std::string, int> wantedAhead;       // instances each pool should hold, handed out or queued

  /// Builds instances into `pool` until it holds `wanted`, handed out or queued.
  static void BuildAhead(Tervalo::GameFramework::GameObjectPool& pool, int wanted);
};

template <class T>
engine::Task<engine::Ref<T>> GamePool::Get(std::string poolName) {
  const engine::Ref<GamePool> self(this);
  Tervalo::GameFramework::GameObjectPool* pool = co_await GetPool(std::move(poolName));
  if (!self || !pool) co_return engine::Ref<T>{};
  engine::GameObject* object = pool->Get();
  co_return engine::Ref<T>(object ? object->Get<T>() : nullptr);
}

template <class T>
engine::Task<engine::Ref<T>> GamePool::GetActiveAt(std::string poolName, int index) {
  const engine::Ref<GamePool> self(this);
  Tervalo::GameFramework::GameObjectPool* pool = co_await GetPool(std::move(poolName));
  if (!self || !pool) co_return engine::Ref<T>{};
  engine::GameObject* object = pool->GetActive(index);
  co_return engine::Ref<T>(object ? object->Get<T>() : nullptr);
}

}  // namespace Quorbel
