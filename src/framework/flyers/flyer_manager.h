// Spreads a reward over a bounded number of flying coins, released one after
// another, and credits it through the caller's callback coin by coin. One pool
// of flyers per flyer type, built at the manager's first frame.
//
// Every coin pays: the shares always add up to the amount, and when the app is
// paused or quits, every coin in flight lands at once and every share not yet
// released is paid at once, in release order.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "framework/flyers/flyer_item.h"
#include "framework/game_object_pool.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework {

class FlyerManager : public NonPersistentSingleton<FlyerManager> {
 public:
  struct FlyerPrefab {
    Prefab prefab;                           // carries a `FlyerItem`
    engine::Ref<engine::GameObject> parent;  // empty: under the manager itself
    int defaultSize = 0;
  };

  /// One entry per flyer type, in type order; set before the first frame.
  std::vector<FlyerPrefab> flyerPrefabs;

  /// Releases min(maxFlyers, totalAmount) flyers of `flyerType` from `fromPos`
  /// to `toPos`, `delayTimerInMiliSeconds` of game time apart, and returns how
  /// many. Each carries totalAmount / n, the last the remainder. Returns 0, and
  /// releases nothing, before the first frame, for a type without a pool, and
  /// for a negative type or a total or count below 1.
  int SpawnAt(const glm::vec3& fromPos, const glm::vec3& toPos, int flyerType, int totalAmount, int maxFlyers,
              FlyerItem::ArrivalAction reachDestinationCallback, int delayTimerInMiliSeconds);
  /// Hands a flyer back to the pool of its type.
  void ReturnFlyer(FlyerItem& flyer, int flyerType);
  /// The flyers of a type in flight; -1 for a type without a pool.
  int GetActiveCount(int flyerType) const;
  bool IsInit() const { return isInit; }
  /// Lands every coin in flight and pays every share not yet released.
  void PayEverything();

  void Start() override { Init(); }
  void OnApplicationPause(bool paused) override {
    if (paused) PayEverything();
  }
  void OnApplicationQuit() override {
    PayEverything();
    NonPersistentSingleton<FlyerManager>::OnApplicationQuit();
  }

 private:
  /// The shares of one `SpawnAt` still to be released.
  struct Release {
    int type = 0;
    std::deque<int> shares;
    FlyerItem::ArrivalAction callback;
  };

  void Init();
  engine::Task<> RunRelease(std::shared_ptr<Release> release, glm::vec3 fromPos, glm::vec3 toPos, int delayMs);
  void Launch(Release& release, int value, const glm::vec3& fromPos, const glm::vec3& toPos);

  std::vector<std::unique_ptr<GameObjectPool>> flyersPool;
  std::vector<std::shared_ptr<Release>> releases;  // in order of the calls
  bool isInit = false;
};

}  // namespace Tervalo::GameFramework
