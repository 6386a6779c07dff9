// The game's backend SDK: analytics transport, crash-report collection, remote
// configuration, anonymous sign-in and push messaging.
//
// The asynchronous operations call their continuation on one of the SDK's
// worker threads, never on the main thread: whoever continues must hand its
// work over to the main thread itself. Everything else is called on the main
// thread. The app owns the SDK and provides it to the world; it outlives the
// run's objects, and joins its workers when destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace platform::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

/// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Cancelled, Faulted };

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// What the backend knows of the last remote-configuration fetch. Times are
/// seconds since 1970-01-01 00:00 UTC.
struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  double throttledEndTime = 0;
  double fetchTime = 0;
};

/// A remote-configuration value as the backend holds it: its text and the
/// backend's conversions, each nullopt when the text does not convert.
struct ConfigValue {
  std::string text;

  std::optional<int64_t> LongValue() const;   // the whole text, in decimal
  std::optional<double> DoubleValue() const;  // the whole text
  std::optional<bool> BooleanValue() const;   // 1/true/t/yes/y/on or 0/false/f/no/n/off/"", any case
};

/// One parameter of an analytics event: an integer, a floating value or a text.
struct EventParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

/// A push message as the backend delivers it.
struct PushMessage {
  std::string from;
  std::optional<std::pair<std::string, std::string>> notification;  // title, body
  std::string link;
  std::vector<std::pair<std::string, std::string>> data;
};

class Backend {
 public:
  virtual ~Backend() = default;

  /// Checks (and where it can, fixes) what the SDK needs; `then` runs on a worker.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> then) = 0;

  // ---- analytics ---------------------------------------------------------------
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// Sends one event with its parameters in order (none: a bare event).
  virtual void LogEvent(const std::string& name, std::span<const EventParameter> parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual std::string AnalyticsInstanceId() const = 0;

  // ---- crash reports -----------------------------------------------------------
  virtual void SetCrashCollectionEnabled(bool enabled) = 0;

  // ---- remote configuration ----------------------------------------------------
  /// Fetches the values, keeping them apart until `Activate`; `then` runs on a worker.
  virtual void Fetch(double cacheExpiryHours, std::function<void(TaskOutcome)> then) = 0;
  virtual FetchInfo LastFetchInfo() const = 0;
  /// Makes the fetched values the ones that `GetValue` answers. It may finish later.
  virtual void Activate() = 0;
  /// The active value of `key`; nullopt when the backend does not define it.
  virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;

  // ---- anonymous sign-in -------------------------------------------------------
  /// The signed-in user's id, or nullopt.
  virtual std::optional<std::string> CurrentUserId() const = 0;
  /// `then` runs on a worker with the outcome and, on failure, its text.
  virtual void SignInAnonymously(std::function<void(TaskOutcome, std::string)> then) = 0;

  // ---- push messaging ----------------------------------------------------------
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  virtual void SubscribeToTopic(const std::string& topic) = 0;
  engine::Event<const PushMessage&> messageReceived;  // main thread
  engine::Event<const std::string&> tokenReceived;    // main thread
};

}  // namespace platform::sdk
