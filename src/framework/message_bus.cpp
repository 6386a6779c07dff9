/*
 * Keeps one event per message type, made on first subscription, and delivers both direct and
 * queued messages through SendMessage.
 */
#include "framework/message_bus.h"

namespace Tervalo::GameFramework {

engine::Event<const Message&>& MessageBus::EventOf(int messageType) {
  auto& slot = handlers[messageType];
  if (!slot) slot = std::make_unique<engine::Event<const Message&>>();
  return *slot;
}

engine::Subscription MessageBus::Subscribe(int messageType, Handler handler) {
  return EventOf(messageType).Subscribe(std::move(handler));
}

void MessageBus::SendMessage(const Message& message) {
  // Looks up with find, so sending a type nobody subscribed to adds no entry.
  if (auto it = handlers.find(message.messageType); it != handlers.end()) it->second->Raise(message);
}

void MessageBus::QueueMessage(Message message) { queue.push_back(std::move(message)); }

void MessageBus::LateUpdate(float) {
  const auto start = std::chrono::steady_clock::now();
  while (!queue.empty()) {
    Message message = std::move(queue.front());
    // Removed before delivery, so handlers may queue more; those go to the back and can still run
    // this frame.
    queue.pop_front();
    SendMessage(message);
    // Checked after each delivery: at 0.8 ms apiece, a 2 ms budget ends after the third.
    if (std::chrono::steady_clock::now() - start >= dispatchBudget) break;
  }
}

}  // namespace Tervalo::GameFramework
