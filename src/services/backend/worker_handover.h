// Hands work from a backend worker thread to the run's main thread, through the
// world's queue, for as long as its owner lives. Shared between the owner and
// the continuations it gives the backend: once the owner has closed it, a late
// continuation posts nothing, so a worker that finishes after the run has
// ended touches nothing of it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "engine/core/main_thread_queue.h"
#include "platform/sdk/backend.h"

namespace Tervalo::GameFramework {

class WorkerHandover {
 public:
  explicit WorkerHandover(engine::MainThreadQueue& queue) : queue(&queue) {}

  /// From any thread: runs `work` on the main thread at the start of a frame,
  /// unless the owner has closed the hand-over by then.
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    if (queue) queue->Post(std::move(work));
  }
  /// Main thread: nothing is posted from now on.
  void Close() {
    std::lock_guard lock(mutex);
    queue = nullptr;
  }

  // What the workers write directly; the main thread polls it.
  std::atomic<bool> finishSignIn{false};
  std::atomic<platform::sdk::DependencyStatus> dependencyStatus{platform::sdk::DependencyStatus::UnavailableOther};

 private:
  std::mutex mutex;
  engine::MainThreadQueue* queue;
};

}  // namespace Tervalo::GameFramework
