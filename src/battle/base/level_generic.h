// A level that keeps its items and ticks them. The list is the tick order:
// registration order, changed only when a deleted item is swapped out. Items
// registered during a tick are first ticked in the next one.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "battle/base/level.h"
#include "battle/base/level_item.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics.h"

namespace Base {

template <class TLevel, class TItem>
class LevelGeneric : public Level {
 public:
  bool autoAddItems = true;  // registers the items found under the level's object at `BeginLevel`

  void SetWin() override {
    LogLevelFinish();
    Level::SetWin();
  }
  void SetLose() override {
    LogLevelFailed();
    Level::SetLose();
  }

  void BeginLevel(bool isRestart) override {
    Level::BeginLevel(isRestart);
    LogLevelStart();
    startTime = GetWorld().time.time;
    if (!autoAddItems) return;
    std::vector<TItem*> found;
    Owner().GetAllInChildren(found);
    for (TItem* item : found)
      if (item->IsActiveAndEnabled()) AddItem(*item);
  }

  /// The tick: every registered item gets `dt`, in list order.
  void UpdateLevel(float dt) override {
    Level::UpdateLevel(dt);
    TickItems(dt, [](TItem& item, float step) { item.UpdateLevel(step); });
  }

  virtual void LogLevelStart() { GeneralGame::Analytics::LogLevelStart(levelNumber, {}); }
  virtual void LogLevelFinish() { GeneralGame::Analytics::LogLevelFinish(levelNumber, GetDuration(), {}); }
  virtual void LogLevelFailed() { GeneralGame::Analytics::LogLevelFailed(levelNumber, {}); }

  /// Appends an item seen for the first time (and gives it this level); begins
  /// it in every case, so that a reused pooled item begins again.
  void AddItem(TItem& item) {
    const engine::Ref<TItem> ref(item);
    bool known = false;
    for (const auto& entry : items) known = known || entry == ref;
    if (!known) {
      items.push_back(ref);
      item.SetLevel(this);
    }
    item.BeginLevel();
  }

  /// Whole seconds since `BeginLevel`.
  int GetDuration() const { return static_cast<int>(std::floor(GetWorld().time.time - startTime)); }
  const std::vector<engine::Ref<TItem>>& Items() const { return items; }

 protected:
  /// Walks the items as the tick does: a deleted item is swapped with the last
  /// live one, which is then handled in its place, and the deleted ones at the
  /// end are ended, destroyed and dropped. An item destroyed from outside
  /// simply leaves the list.
  template <class Step>
  void TickItems(float dt, Step&& step) {
    const size_t count = items.size();
    size_t n = count;
    auto gone = [this](size_t k) {
      TItem* item = items[k].Get();
      return !item || item->IsDeleted();
    };
    for (size_t i = 0; i < n; ++i) {
      if (!gone(i)) {
        if (TItem* item = items[i].Get()) step(*item, dt);
        continue;
      }
      size_t j = n;
      while (j > i + 1 && gone(j - 1)) --j;
      if (j == i + 1) {
        n = i;
        break;
      }
      std::swap(items[i], items[j - 1]);
      n = j - 1;
      if (TItem* item = items[i].Get()) step(*item, dt);
      Retire(items[n]);
    }
    for (size_t k = n; k < count && k < items.size(); ++k) Retire(items[k]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(n), items.begin() + static_cast<std::ptrdiff_t>(count));
  }

  std::vector<engine::Ref<TItem>> items;
  double startTime = 0;  // game time at `BeginLevel`, seconds

 private:
  static void Retire(engine::Ref<TItem>& entry) {
    TItem* item = entry.Get();
    if (!item || !item->IsDeleted()) return;  // destroyed from outside, or already retired
    item->EndLevel();
    if (TItem* still = entry.Get()) still->Owner().Destroy();
  }
};

}  // namespace Base
