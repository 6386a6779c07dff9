// Keeps suspended tasks and resumes them in their frame phase, in the order
// they began to wait. One per world.
#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>

#include "engine/core/task.h"

namespace engine {

class Scheduler {
 public:
  struct Clock {
    double time = 0;      // scaled game time, seconds
    double realtime = 0;  // unscaled time, seconds
    uint64_t frame = 0;
  };

  /// The scheduler of the world that runs on this thread, or null.
  static Scheduler* Current();
  static void SetCurrent(Scheduler* scheduler);

  uint64_t Add(const WaitRequest& request, std::coroutine_handle<> handle, detail::PromiseBase* promise);
  void Remove(uint64_t token);

  /// Next-frame waits and due delays.
  void RunDue(const Clock& now);
  /// End-of-frame waits, then the wait-until conditions.
  void RunEndOfFrame(const Clock& now);

  const Clock& Now() const { return clock; }
  void SetClock(const Clock& now) { clock = now; }
  size_t WaitingCount() const;

 private:
  struct Entry {
    uint64_t id = 0;
    bool live = true;  // false once resumed or removed
    WaitRequest request;
    uint64_t frame = 0;  // the frame in which the wait began
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise = nullptr;
  };
  Entry* Find(uint64_t token);
  void Resume(Entry& entry);
  void Compact();

  std::deque<Entry> entries;  // sorted by id; a deque keeps references across additions
  uint64_t nextToken = 1;
  Clock clock;
};

}  // namespace engine
