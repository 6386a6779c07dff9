// Coroutine tasks on the frame loop.
//
// A `Task<T>` runs at once, up to its first wait. Whoever holds the `Task` owns
// the coroutine: destroying a suspended task ends it, together with every task
// it awaits. Components own the tasks they start (`Component::Run`), so a task
// ends with its component, also when the component destroys itself from inside
// the task: the task then never resumes, and its frame is freed with the object
// at the end of the frame.
//
// An exception that leaves a task is handed to the task that awaits it; one that
// nobody awaits is logged in one line when the task is let go.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Scheduler;

namespace detail {

/// What every task's promise shares: who awaits it, and whether its chain has
/// been cancelled.
struct PromiseBase {
  PromiseBase* parent = nullptr;         // the awaiting task's promise
  std::coroutine_handle<> continuation;  // resumed when this task completes
  std::exception_ptr error;
  bool errorObserved = false;
  bool cancelled = false;  // set on the root of a chain only
  uint64_t waitToken = 0;  // the scheduler entry this task sleeps in

  ~PromiseBase();
  // Coroutine frames are kept for reuse once their task ends (scheduler.cpp):
  // a fight starts and ends tasks every frame.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;
  bool Cancelled() const {
    for (const PromiseBase* p = this; p; p = p->parent)
      if (p->cancelled) return true;
    return false;
  }
  void unhandled_exception() { error = std::current_exception(); }
  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      PromiseBase& promise = self.promise();
      if (promise.continuation && !promise.Cancelled()) return promise.continuation;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

void LogUnobservedTaskError(const std::exception_ptr& error);

template <class T>
struct Promise;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle(h) {}
  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Task() { Release(); }

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.done(); }
  /// Ends the task where it waits: it never resumes. Its frame lives until the
  /// `Task` is destroyed.
  void Cancel() {
    if (handle) handle.promise().cancelled = true;
  }

  auto operator co_await() && noexcept;

 private:
  void Release() {
    if (!handle) return;
    auto& promise = handle.promise();
    if (handle.done() && promise.error && !promise.errorObserved) detail::LogUnobservedTaskError(promise.error);
    handle.destroy();
    handle = {};
  }

  template <class>
  friend struct TaskAwaiter;
  Handle handle;
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() { return Task<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_void() {}
};

}  // namespace detail

template <class T>
struct TaskAwaiter {
  typename Task<T>::Handle handle;

  bool await_ready() const noexcept { return !handle || handle.done(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    auto& child = handle.promise();
    child.parent = &awaiting.promise();
    child.continuation = awaiting;
    return true;
  }
  T await_resume() {
    auto& promise = handle.promise();
    if (promise.error) {
      promise.errorObserved = true;
      std::rethrow_exception(promise.error);
    }
    // A task that ended without an exception has returned its value.
    if constexpr (!std::is_void_v<T>) return std::move(*promise.value);  // NOLINT(bugprone-unchecked-optional-access)
  }
};

template <class T>
auto Task<T>::operator co_await() && noexcept {
  return TaskAwaiter<T>{handle};
}

// ---- waits -------------------------------------------------------------------

/// How a suspended task waits. The scheduler resumes it in the frame phase that
/// belongs to its kind; a cancelled chain is dropped instead.
enum class WaitKind {
  NextFrame,   // the due-tasks phase of the next frame
  Delay,       // the due-tasks phase once scaled game time reaches `until`
  Realtime,    // the same on the unscaled clock
  EndOfFrame,  // the end-of-frame phase of this frame
  Until,       // tested after each end of frame until the condition holds
};

struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  double until = 0;
  std::function<bool()> condition;
};

/// Sleeps the awaiting task in the current world's scheduler.
struct WaitAwaiter {
  WaitRequest request;

  bool await_ready() const;
  template <class P>
  bool await_suspend(std::coroutine_handle<P> awaiting) {
    return Suspend(awaiting, awaiting.promise());
  }
  void await_resume() const noexcept {}

 private:
  bool Suspend(std::coroutine_handle<> awaiting, detail::PromiseBase& promise);
};

/// Resumes in the next frame.
WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after late updates.
WaitAwaiter EndOfFrame();
/// Resumes once `seconds` of scaled game time have passed (at once for 0 or less).
WaitAwaiter Delay(double seconds);
/// The same on the unscaled clock.
WaitAwaiter DelayRealtime(double seconds);
/// Tests `condition` now, then after each end of frame; resumes once it holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);

/// Completes when every task has completed. The first error is rethrown.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Waits for `condition` at most `seconds` of unscaled time; true when it held.
Task<bool> WaitUntilFor(std::function<bool()> condition, double seconds);

/// Runs `task` to its end and lets its value go, for a caller that only starts it.
template <class T>
Task<> Discard(Task<T> task) {
  co_await std::move(task);
}

}  // namespace engine
