// The analytics transport, user properties, push messages and the developer's
// operations of the backend.
#include <algorithm>
#include <exception>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "services/backend/firebase_manager.h"

namespace Tervalo::GameFramework {

using platform::sdk::EventParameter;

namespace {

// Replaces spaces and hyphens with underscores and keeps all other characters: "level-up start"
// becomes "level_up_start". Different names can meet in one result, as "a-b" and "a b" both give
// "a_b".
std::string Clean(std::string_view name) {
  std::string cleaned(name);
  std::replace_if(cleaned.begin(), cleaned.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
  return cleaned;
}

EventParameter ToParameter(const std::string& name, const AnalyticsValue& value) {
  // Narrows the six value types to three: both integer widths become int64_t, float becomes
  // double, and a boolean becomes the text "True" or "False". The last branch takes whatever is
  // left, today only std::string, so a new type in AnalyticsValue needs its own branch unless
  // EventParameter accepts it directly.
  return std::visit(
      [&](const auto& v) -> EventParameter {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
          return {Clean(name), static_cast<int64_t>(v)};
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          return {Clean(name), static_cast<double>(v)};
        } else if constexpr (std::is_same_v<V, bool>) {
          return {Clean(name), std::string(v ? "True" : "False")};
        } else {
          return {Clean(name), v};
        }
      },
      value);
}

}  // namespace

void FirebaseManager::LogEvent(std::string_view name, const AnalyticsParams& params) {
  std::vector<EventParameter> parameters;
  parameters.reserve(params.Size());
  for (const auto& [key, value] : params) parameters.push_back(ToParameter(key, value));
  // The vector converts to a span, which selects the overload below. The span only views the
  // vector, which stays alive until this call returns.
  LogEvent(name, parameters);
}

void FirebaseManager::LogEvent(std::string_view name) { LogEvent(name, std::span<const EventParameter>()); }

// The other overloads end here. The event name is cleaned at this point, but parameter names are
// not: ToParameter did that for AnalyticsParams, and a caller who passes a span directly must
// supply names in their final form.
void FirebaseManager::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
  platform::sdk::Backend* backend = Backend();
  if (!backend) return;
  // A standard exception from the backend is logged and goes no further, so a failed event does
  // not interrupt the game code that reported it.
  try {
    backend->LogEvent(Clean(name), parameters);
  } catch (const std::exception& e) {
    engine::LogError(std::string("FirebaseManager: LogEvent failed: ") + e.what());
  }
}

// May be called before start-up has finished: the coroutine waits for isDoneInit and then sets the
// property. The strings are taken by value and moved into the coroutine's frame, since the wait
// can outlast the caller's own copies.
void FirebaseManager::SetUserProperty(std::string name, std::string value) {
  Run([](FirebaseManager* self, std::string name, std::string value) -> engine::Task<> {
    co_await engine::WaitUntil([self] { return self->isDoneInit; });
    if (platform::sdk::Backend* backend = self->Backend()) backend->SetUserProperty(name, value);
    engine::LogInfo("FirebaseManager: user property " + name + " = " + value);
  }(this, std::move(name), std::move(value)));
}

// Sets the property at once, without waiting for isDoneInit. Only a null key or value is refused;
// an empty string is passed on.
void FirebaseManager::SetUserPropertyNow(const std::optional<std::string>& key,
                                         const std::optional<std::string>& value) {
  platform::sdk::Backend* backend = Backend();
  if (!key || !value) {
    engine::LogError("FirebaseManager: SetUserProperty: the key or the value is null");
    return;
  }
  if (backend) backend->SetUserProperty(*key, *value);
}

void FirebaseManager::RequestFirebaseCloudMessage() {
  // The flag lets one request through, so repeated calls do not subscribe the handlers twice.
  if (enableFirebaseCloudMessage) return;
  enableFirebaseCloudMessage = true;
  platform::sdk::Backend* backend = Backend();
  if (!backend) return;
  backend->SetTokenRegistrationOnInitEnabled(true);
  // Both handlers are attached before the topic is joined, so its messages find them in place.
  // They capture a plain this, so the subscriptions must not outlive the manager; StopMessages
  // drops them from both OnDisable and OnDestroy.
  messageSubscription =
      backend->messageReceived.Subscribe([this](const platform::sdk::PushMessage& m) { OnMessageReceived(m); });
  tokenSubscription = backend->tokenReceived.Subscribe([this](const std::string& t) { OnTokenReceived(t); });
  backend->SubscribeToTopic(topic);
}

void FirebaseManager::StopMessages() {
  if (!enableFirebaseCloudMessage) return;
  // Only the local handlers are dropped; the topic subscription at the backend is left as it is.
  messageSubscription.Reset();
  tokenSubscription.Reset();
}

void FirebaseManager::OnMessageReceived(const platform::sdk::PushMessage& message) {
  // The notification part is optional: its pair holds the title first and the body second. A
  // message without one still has its sender, link and data logged.
  if (message.notification) {
    engine::LogInfo("Received a notification: title " + message.notification->first);
    engine::LogInfo("Received a notification: body " + message.notification->second);
  }
  if (!message.from.empty()) engine::LogInfo("Received a message from " + message.from);
  if (!message.link.empty()) engine::LogInfo("Received a message with the link " + message.link);
  for (const auto& [key, value] : message.data) engine::LogInfo("Message data: " + key + " = " + value);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  engine::LogInfo("Received a registration token");  // the token itself stays private
}

std::string FirebaseManager::GetUserID() const {
  platform::sdk::Backend* backend = Backend();
  auto user = backend ? backend->CurrentUserId() : std::nullopt;
  // No backend and no signed-in user both give an empty string.
  return user.value_or(std::string());
}

void FirebaseManager::LogInstanceID() const {
  if (platform::sdk::Backend* backend = Backend())
    engine::LogInfo("Analytics instance id: " + backend->AnalyticsInstanceId());
}

void FirebaseManager::DisplayAllKeys() const {
  platform::sdk::Backend* backend = Backend();
  if (!backend) return;
  for (const std::string& key : backend->Keys()) {
    auto value = backend->GetValue(key);
    // A key without a value is still listed, with empty text.
    engine::LogInfo("RemoteConfig " + key + ": " + (value ? value->text : std::string()));
  }
}

}  // namespace Tervalo::GameFramework
