// One background thread that runs jobs in the order they were queued. A job on
// local files is "local"; `WaitForLocalWork` blocks until none is queued or
// running, so that a driven run repeats, while downloads go on at their own
// pace. The destructor finishes what is queued and joins the thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class WorkerThread {
 public:
  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job, bool local = true);
  void WaitForLocalWork();
  bool Idle();

 private:
  struct Job {
    std::function<void()> run;
    bool local = true;
  };
  void Loop();

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable settled;
  std::deque<Job> jobs;
  int localPending = 0;  // queued or running
  bool running = false;
  bool stopping = false;
  std::thread thread;
};

}  // namespace platform
