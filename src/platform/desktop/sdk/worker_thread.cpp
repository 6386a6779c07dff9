/*
 * Post queues jobs under the mutex, and Loop takes them one at a time on its own thread, sharing
 * the queue, counter and flags with its callers.
 */
#include "platform/desktop/sdk/worker_thread.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace platform {

// The thread is the last member declared, so the mutex, queue and flags exist before Loop first
// touches them.
WorkerThread::WorkerThread() : thread([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  thread.join();
}

void WorkerThread::Post(std::function<void()> job, bool local) {
  {
    std::lock_guard lock(mutex);
    jobs.push_back({std::move(job), local});
    if (local) ++localPending;
  }
  wake.notify_one();
}

void WorkerThread::WaitForLocalWork() {
  std::unique_lock lock(mutex);
  settled.wait(lock, [this] { return localPending == 0; });
}

bool WorkerThread::Idle() {
  std::lock_guard lock(mutex);
  return jobs.empty() && !running;
}

void WorkerThread::Loop() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
    if (jobs.empty()) return;  // stopping, and nothing left to finish
    Job job = std::move(jobs.front());
    jobs.pop_front();
    running = true;
    // Unlocked while the job runs, so others can Post, and so can the job itself.
    lock.unlock();
    try {
      job.run();
    } catch (const std::exception& e) {
      engine::LogError(std::string("Background job failed: ") + e.what());
    }
    lock.lock();
    running = false;
    // Counted down only after the run, so waiters never wake mid-job.
    if (job.local && --localPending == 0) settled.notify_all();
  }
}

}  // namespace platform
