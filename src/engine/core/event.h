// Multicast events with scoped subscriptions.
//
// A handler either belongs to a `Subscription` (it ends when that handle is
// destroyed or reset) or to a subscriber object (it ends when the object dies).
// Handlers may come and go while the event is raised: one added during a raise
// first hears the next raise, one removed during a raise is not called again,
// and the event itself may be destroyed by a handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Ends one handler when destroyed. Movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> state, void (*cancel)(void*, uint64_t), uint64_t id)
      : state(std::move(state)), cancel(cancel), id(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      state = std::move(other.state);
      cancel = std::exchange(other.cancel, nullptr);
      id = std::exchange(other.id, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto live = state.lock(); live && cancel) cancel(live.get(), id);
    state.reset();
    cancel = nullptr;
  }
  bool Active() const { return !state.expired() && cancel; }

 private:
  std::weak_ptr<void> state;
  void (*cancel)(void*, uint64_t) = nullptr;
  uint64_t id = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// The handler lives as long as the returned subscription.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    uint64_t id = Add(std::move(handler), {});
    return Subscription(state, &State::Cancel, id);
  }

  /// The handler lives as long as `subscriber`.
  void Subscribe(const Object& subscriber, Handler handler) { Add(std::move(handler), subscriber.Handle()); }

  /// Removes every handler that `subscriber` owns.
  void Unsubscribe(const Object& subscriber) {
    for (auto& entry : state->entries)
      if (entry.owner == subscriber.Handle()) entry.handler = nullptr;
  }

  void Raise(const Args&... args) {
    std::shared_ptr<State> keep = state;  // a handler may destroy this event
    keep->raising++;
    const size_t count = keep->entries.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = keep->entries[i];
      if (!entry.handler) continue;
      if (entry.owned && !ObjectTable::Lookup(entry.owner)) {
        entry.handler = nullptr;
        continue;
      }
      Handler call = entry.handler;  // the entry may be cleared or moved by the call
      call(args...);
    }
    if (--keep->raising == 0) keep->Compact();
  }

  void Clear() {
    for (auto& entry : state->entries) entry.handler = nullptr;
    if (state->raising == 0) state->Compact();
  }

  size_t HandlerCount() const {
    size_t n = 0;
    for (auto& entry : state->entries)
      if (entry.handler && (!entry.owned || ObjectTable::Lookup(entry.owner))) ++n;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
    ObjectHandle owner;
    bool owned;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int raising = 0;

    static void Cancel(void* self, uint64_t id) {
      auto* s = static_cast<State*>(self);
      for (auto& entry : s->entries)
        if (entry.id == id) entry.handler = nullptr;
      if (s->raising == 0) s->Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.handler; });
    }
  };

  uint64_t Add(Handler handler, ObjectHandle owner) {
    uint64_t id = state->nextId++;
    // entries may grow during a raise: Raise indexes, never holds iterators
    state->entries.push_back({id, std::move(handler), owner, owner.generation != 0});
    return id;
  }

  std::shared_ptr<State> state;
};

}  // namespace engine
