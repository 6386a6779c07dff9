/*
 * Parks suspended coroutines as entries, resumes them in two kinds of pass, and supplies the
 * awaiters and frame memory they use. An awaiter that is not ready adds an entry and keeps its
 * token in the promise; a promise destroyed while waiting uses that token to remove the entry.
 * Entries are only marked dead during a pass and erased at its end, so indices hold while resumed
 * tasks add or drop waits. The current scheduler and the spare frames are separate for each
 * thread.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/core/log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORBEL_PLAIN_FRAMES 1  // the sanitizer sees every frame's use after its end
#endif
#endif

namespace engine {

namespace {
thread_local Scheduler* current = nullptr;

#ifndef QUORBEL_PLAIN_FRAMES
// Spare coroutine frames, by size in steps of `kFrameStep`, kept by the thread
// that ended them. They hold memory only, nothing of a run; what is spare when
// the thread ends goes back to the heap.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kKeptSizes = 48;  // frames up to 3 KiB are kept
struct SpareFrame {
  // The link is written into the unused frame itself, so keeping one needs no further allocation.
  SpareFrame* next;
};
struct SpareFrames {
  std::array<SpareFrame*, kKeptSizes> heads{};
  ~SpareFrames();
};
thread_local bool framesGone = false;  // the thread is ending: frames go straight back
thread_local SpareFrames spareFrames;

SpareFrames::~SpareFrames() {
  // Set before the lists are emptied: a frame freed later in the thread's shutdown then goes to
  // the heap, not into a list that is gone.
  framesGone = true;
  for (SpareFrame*& head : heads)
    while (head) {
      SpareFrame* next = head->next;
      ::operator delete(head);
      head = next;
    }
}

// Rounds up to whole steps: 64 bytes give 1, 65 give 2.
std::size_t FrameSteps(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
#endif
}  // namespace

Scheduler* Scheduler::Current() { return current; }
void Scheduler::SetCurrent(Scheduler* scheduler) { current = scheduler; }

uint64_t Scheduler::Add(const WaitRequest& request, std::coroutine_handle<> handle, detail::PromiseBase* promise) {
  Entry entry;
  entry.id = nextToken++;
  entry.request = request;
  entry.frame = clock.frame;
  entry.handle = handle;
  entry.promise = promise;
  entries.push_back(std::move(entry));
  return entries.back().id;
}

Scheduler::Entry* Scheduler::Find(uint64_t token) {
  // Ids only grow and entries are appended, so the order holds with dead entries still in place
  // and a binary search finds the token.
  auto it =
      std::lower_bound(entries.begin(), entries.end(), token, [](const Entry& e, uint64_t t) { return e.id < t; });
  return it != entries.end() && it->id == token && it->live ? &*it : nullptr;
}

void Scheduler::Remove(uint64_t token) {
  if (Entry* entry = Find(token)) {
    entry->live = false;
    entry->promise = nullptr;
  }
}

void Scheduler::Resume(Entry& entry) {
  detail::PromiseBase* promise = entry.promise;
  std::coroutine_handle<> handle = entry.handle;
  // The entry is retired before the task runs, because the task may wait again, or end and take
  // its promise with it, before resume returns.
  entry.live = false;
  entry.promise = nullptr;
  if (!promise) return;
  promise->waitToken = 0;
  if (promise->Cancelled()) return;  // its owner is gone: the frame is freed with it
  handle.resume();
}

void Scheduler::RunDue(const Clock& now) {
  clock = now;
  // Taken once, before any task runs: a task that waits again lands beyond this count and is left
  // for a later pass.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries[i];
    if (!entry.live) continue;
    bool due = false;
    switch (entry.request.kind) {
      case WaitKind::NextFrame:
        // A wait begun in frame 7 is passed over while the clock shows 7 and resumed when it shows
        // 8.
        due = entry.frame < clock.frame;
        break;
      case WaitKind::Delay:
        due = clock.time >= entry.request.until;
        break;
      case WaitKind::Realtime:
        due = clock.realtime >= entry.request.until;
        break;
      default:
        break;
    }
    if (due) Resume(entries[i]);
  }
  Compact();
}

void Scheduler::RunEndOfFrame(const Clock& now) {
  clock = now;
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i)
    if (entries[i].live && entries[i].request.kind == WaitKind::EndOfFrame) Resume(entries[i]);
  // Conditions are tested after the end-of-frame tasks have run, so they see what those tasks
  // changed.
  for (size_t i = 0; i < count; ++i) {
    if (!entries[i].live || entries[i].request.kind != WaitKind::Until) continue;
    bool holds = false;
    try {
      holds = entries[i].request.condition();
    } catch (const std::exception& e) {
      LogError(std::string("Task wait condition threw: ") + e.what());
      // A condition that throws counts as met; left waiting, it could throw and log again after
      // every frame.
      holds = true;
    }
    if (holds) Resume(entries[i]);
  }
  Compact();
}

void Scheduler::Compact() {
  std::erase_if(entries, [](const Entry& e) { return !e.live; });
}

size_t Scheduler::WaitingCount() const {
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.live; }));
}

// ---- task.h ------------------------------------------------------------------

void* detail::PromiseBase::operator new(std::size_t size) {
#ifndef QUORBEL_PLAIN_FRAMES
  // Blocks are allocated in whole steps so that any frame of the same step count can reuse them:
  // 100 and 120 bytes both get 128. From 48 steps up, the heap serves the exact size.
  if (const std::size_t steps = FrameSteps(size); steps < kKeptSizes && !framesGone) {
    if (SpareFrame* frame = spareFrames.heads[steps]) {
      spareFrames.heads[steps] = frame->next;
      return frame;
    }
    return ::operator new(steps * kFrameStep);
  }
#endif
  return ::operator new(size);
}

void detail::PromiseBase::operator delete(void* frame, std::size_t size) noexcept {
#ifndef QUORBEL_PLAIN_FRAMES
  // The same test and rounding as in operator new, so a block is listed under the step count it
  // was allocated for.
  if (const std::size_t steps = FrameSteps(size); steps < kKeptSizes && !framesGone) {
    auto* spare = static_cast<SpareFrame*>(frame);
    spare->next = spareFrames.heads[steps];
    spareFrames.heads[steps] = spare;
    return;
  }
#endif
  ::operator delete(frame);
}

detail::PromiseBase::~PromiseBase() {
  // Token 0 means no wait is pending, as real tokens start at 1. Removing the entry keeps a later
  // pass from resuming a freed frame.
  if (waitToken != 0)
    if (Scheduler* s = Scheduler::Current()) s->Remove(waitToken);
}

void detail::LogUnobservedTaskError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    LogError(std::string("Task ended by an error: ") + e.what());
  } catch (...) {
    LogError("Task ended by an unknown error");
  }
}

bool WaitAwaiter::await_ready() const {
  Scheduler* s = Scheduler::Current();
  // With no scheduler nothing could wake the task, so it carries on at once. Suspend therefore
  // runs only where there is one.
  if (!s) return true;
  switch (request.kind) {
    case WaitKind::Delay:
      return request.until <= s->Now().time;
    case WaitKind::Realtime:
      return request.until <= s->Now().realtime;
    case WaitKind::Until:
      return request.condition();
    default:
      return false;
  }
}

bool WaitAwaiter::Suspend(std::coroutine_handle<> awaiting, detail::PromiseBase& promise) {
  if (promise.Cancelled()) return true;  // stays suspended for good; freed by its owner
  Scheduler* s = Scheduler::Current();
  promise.waitToken = s->Add(request, awaiting, &promise);
  return true;
}

WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }

WaitAwaiter Delay(double seconds) {
  Scheduler* s = Scheduler::Current();
  // The deadline is fixed when Delay is called, not when it is awaited: called at time 10,
  // Delay(2) ends at 12.
  return {{WaitKind::Delay, (s ? s->Now().time : 0) + seconds, {}}};
}

WaitAwaiter DelayRealtime(double seconds) {
  Scheduler* s = Scheduler::Current();
  return {{WaitKind::Realtime, (s ? s->Now().realtime : 0) + seconds, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition)}}; }

Task<> WhenAll(std::vector<Task<>> tasks) {
  // The tasks started when they were created, so this loop only collects them: delays of 1, 2 and
  // 3 seconds begun together take about 3, not 6. An error surfaces when the loop reaches its
  // task, after the earlier ones have completed.
  for (auto& task : tasks) co_await std::move(task);
}

Task<bool> WaitUntilFor(std::function<bool()> condition, double seconds) {
  Scheduler* s = Scheduler::Current();
  const double deadline = (s ? s->Now().realtime : 0) + seconds;
  bool timedOut = false;
  co_await WaitUntil([&] {
    // The condition is asked before the clock, so one that comes true in the very pass that
    // reaches the deadline still counts as held.
    if (condition()) return true;
    timedOut = Scheduler::Current()->Now().realtime >= deadline;
    return timedOut;
  });
  co_return !timedOut;
}

}  // namespace engine
