// A pool of the instances of one template. Objects that are done are deactivated
// and queued instead of destroyed; the next request takes the oldest queued one
// before building a new one. A plain class: its owner keeps it (the level's
// named pools, the flyer manager, the bonus boss's hit effects).
//
// The pool never destroys its instances by itself except in `CleanUp` and
// `ForceClearAll`; instances placed under a scene object die with that object,
// and a queued instance destroyed from outside comes out of `Get` as null.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "framework/prefab.h"

namespace Tervalo::GameFramework {

class GameObjectPool {
 public:
  /// Builds `defaultSize` instances under `parent` (null: the scene root),
  /// inactive and queued.
  GameObjectPool(engine::World& world, Prefab prefab, int defaultSize, engine::GameObject* parent = nullptr);

  /// The oldest queued instance, or a new one when none is queued; null when the
  /// queued one was destroyed from outside, or when there is nothing to build
  /// from or no longer a parent to build under. It is NOT activated: the caller
  /// does that.
  engine::GameObject* Get();
  template <class T>
  T* Get() {
    engine::GameObject* object = Get();
    return object ? object->Get<T>() : nullptr;
  }

  /// Takes `object` back: deactivated and queued once. Objects that the pool did
  /// not make are accepted too.
  void Deactive(engine::GameObject& object);
  /// Returns every handed-out object, oldest first.
  void DeactiveAll();
  /// Destroys the oldest queued instances until `defaultSize` remain.
  void CleanUp();
  /// Returns and destroys everything, and forgets the template.
  void ForceClearAll();

  int ActiveCount() const { return static_cast<int>(activePool.size()); }
  /// The index-th handed-out object (0 = the oldest), or null.
  engine::GameObject* GetActive(int index) const;
  template <class T>
  T* GetActive(int index) const {
    engine::GameObject* object = GetActive(index);
    return object ? object->Get<T>() : nullptr;
  }
  int QueuedCount() const { return static_cast<int>(deactivePool.size()); }
  /// Builds one instance ahead of need, inactive and queued; false when none can be built.
  bool AddQueued();

 private:
  engine::GameObject* Make();

  engine::World& world;
  Prefab prefab;
  int defaultSize = 0;
  engine::Ref<engine::GameObject> parent;
  bool hasParent = false;                                    // a parent that has died since is not the scene root
  std::vector<engine::Ref<engine::GameObject>> activePool;   // in order of handing out
  std::deque<engine::Ref<engine::GameObject>> deactivePool;  // first in, first out
};

}  // namespace Tervalo::GameFramework
