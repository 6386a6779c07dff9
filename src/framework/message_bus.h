// A message bus: handlers subscribe by message type; a message is sent at once
// or queued and dispatched at the end of a frame within a time budget. Place it
// in the services scene; it is found, never created.
#pragma once

#include <any>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework {

struct Message {
  int messageType = 0;
  std::any data;

  Message() = default;
  explicit Message(int type) : messageType(type) {}
  Message(int type, std::any data) : messageType(type), data(std::move(data)) {}
};

class MessageBus : public SingletonMonoNoAutoGen<MessageBus> {
 public:
  using Handler = std::function<void(const Message&)>;

  /// Real time that the queue may spend each frame; at least one message goes.
  std::chrono::microseconds dispatchBudget{2000};

  /// The handler hears messages of `messageType` as long as the subscription lives.
  [[nodiscard]] engine::Subscription Subscribe(int messageType, Handler handler);
  /// Delivers `message` now.
  void SendMessage(const Message& message);
  /// Delivers `message` at the end of this frame or a later one, in order.
  void QueueMessage(Message message);
  size_t QueuedCount() const { return queue.size(); }

  void LateUpdate(float dt) override;

 private:
  engine::Event<const Message&>& EventOf(int messageType);

  std::map<int, std::unique_ptr<engine::Event<const Message&>>> handlers;
  std::deque<Message> queue;
};

}  // namespace Tervalo::GameFramework
