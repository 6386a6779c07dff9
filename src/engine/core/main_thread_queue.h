// Work that other threads hand to the main thread. It runs at the start of the
// next frame, in the order it was posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
  }
  bool Empty() {
    std::lock_guard lock(mutex);
    return pending.empty();
  }
  void RunAll() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(pending);
    }
    for (auto& work : batch) work();
  }

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

}  // namespace engine
