/*
 * Splits an amount into shares and launches a pooled flyer for each on a timer. SpawnAt queues a
 * Release, RunRelease takes its shares one at a time, and Launch arms the flyer whose arrival runs
 * the callback. The Release is shared between that routine and PayEverything: a share is popped
 * before it is launched or paid, so neither side handles it twice.
 */
#include "framework/flyers/flyer_manager.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

namespace {
constexpr double kMillisecondsPerSecond = 1000.0;
}

void FlyerManager::Init() {
  if (isInit) return;
  for (const FlyerPrefab& entry : flyerPrefabs) {
    engine::GameObject* parent = entry.parent ? entry.parent.Get() : &Owner();
    // The position in flyersPool is the flyer type, so an entry without a usable template still
    // takes its slot.
    flyersPool.push_back(std::make_unique<GameObjectPool>(GetWorld(), entry.prefab, entry.defaultSize, parent));
  }
  isInit = true;
}

int FlyerManager::SpawnAt(const glm::vec3& fromPos, const glm::vec3& toPos, int flyerType, int totalAmount,
                          int maxFlyers, FlyerItem::ArrivalAction reachDestinationCallback,
                          int delayTimerInMiliSeconds) {
  if (!isInit || flyerType < 0 || flyerType >= static_cast<int>(flyersPool.size())) return 0;
  const int n = std::min(maxFlyers, totalAmount);
  if (n <= 0) return 0;

  auto release = std::make_shared<Release>();
  release->type = flyerType;
  release->callback = std::move(reachDestinationCallback);
  const int share = totalAmount / n;
  for (int i = 0; i < n - 1; ++i) release->shares.push_back(share);
  // The last share takes the rounding rest: 10 over 3 flyers gives 3, 3 and 4. An amount of 5 with
  // up to 8 flyers gives n = 5 and shares of 1, so no flyer carries 0.
  release->shares.push_back(totalAmount - share * (n - 1));
  releases.push_back(release);
  Run(RunRelease(std::move(release), fromPos, toPos, delayTimerInMiliSeconds));
  return n;
}

engine::Task<> FlyerManager::RunRelease(std::shared_ptr<Release> release, glm::vec3 fromPos, glm::vec3 toPos,
                                        int delayMs) {
  // A pause pays what is left and empties the shares: the loop then ends.
  while (!release->shares.empty()) {
    const int value = release->shares.front();
    release->shares.pop_front();
    Launch(*release, value, fromPos, toPos);
    // Divided as a double: 50 ms becomes 0.05 s, where integer division would give 0.
    co_await engine::Delay(delayMs / kMillisecondsPerSecond);
  }
  std::erase(releases, release);
}

void FlyerManager::Launch(Release& release, int value, const glm::vec3& fromPos, const glm::vec3& toPos) {
  FlyerItem* flyer = flyersPool[static_cast<size_t>(release.type)]->Get<FlyerItem>();
  if (!flyer) {
    // No coin to show (its pooled object was destroyed): the share still pays.
    if (release.callback) release.callback(value, release.type);
    return;
  }
  flyer->SetType(release.type);
  // Must precede the start, as the flight routine takes its starting point from the current
  // position.
  flyer->SetPosition(fromPos);
  flyer->SetDestination(toPos);
  flyer->SetValue(value);
  // A flyer under another parent can outlast the manager, hence the checked reference.
  const engine::Ref<FlyerManager> self(this);
  flyer->SetReturnPoolEvent([self](FlyerItem& item, int type) {
    if (self) self->ReturnFlyer(item, type);
  });
  flyer->SetReachDestinationEvent(release.callback);
  flyer->AllowFly();
  if (flyer->Owner().ActiveSelf()) {
    flyer->TriggerFly();
  } else {
    flyer->Owner().SetActive(true);  // enabling starts the flight
  }
}

void FlyerManager::ReturnFlyer(FlyerItem& flyer, int flyerType) {
  if (flyerType < 0 || flyerType >= static_cast<int>(flyersPool.size())) return;
  flyersPool[static_cast<size_t>(flyerType)]->Deactive(flyer.Owner());
}

int FlyerManager::GetActiveCount(int flyerType) const {
  if (flyerType < 0 || flyerType >= static_cast<int>(flyersPool.size())) return -1;
  return flyersPool[static_cast<size_t>(flyerType)]->ActiveCount();
}

void FlyerManager::PayEverything() {
  // Coins in flight first: they were released before anything still waiting.
  std::vector<engine::Ref<FlyerItem>> flying;
  // Collected before landing, since Land returns the flyer and so removes it from the active list
  // being walked.
  for (auto& pool : flyersPool)
    for (int i = 0; i < pool->ActiveCount(); ++i)
      if (FlyerItem* flyer = pool->GetActive<FlyerItem>(i)) flying.emplace_back(flyer);
  for (auto& flyer : flying)
    if (flyer) flyer->Land();

  // A copy, because a callback may call SpawnAt and grow the list; drained releases are erased
  // later by their own routines.
  const auto waiting = releases;
  for (auto& release : waiting) {
    while (!release->shares.empty()) {
      const int value = release->shares.front();
      release->shares.pop_front();
      if (release->callback) release->callback(value, release->type);
    }
  }
}

}  // namespace Tervalo::GameFramework
