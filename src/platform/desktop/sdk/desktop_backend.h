// The backend on the desktop. Analytics events and user properties go to the
// event log; crash reports and push messages go nowhere. Remote configuration is
// one JSON object of keys and values read from a file or fetched from an http(s)
// address on the worker thread; a value that is not a string counts as its JSON
// text. With no source, a fetch succeeds at once with no values. Sign-in is
// anonymous and always succeeds. Continuations run on the worker thread, as a
// phone's SDK runs them on its own.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/desktop/sdk/event_log.h"
#include "platform/desktop/sdk/worker_thread.h"
#include "platform/sdk/backend.h"

namespace platform {

class DesktopBackend final : public sdk::Backend {
 public:
  static constexpr size_t kMaxRemoteBytes = 1u << 20;  // a remote configuration beyond this is refused
  static constexpr long kDownloadSeconds = 15;

  /// `remoteSource`: a file path or an http(s) address; empty for none.
  DesktopBackend(EventLog& events, std::string remoteSource);
  ~DesktopBackend() override;

  /// Blocks until no work on local files is queued or running.
  void WaitForLocalWork() { worker.WaitForLocalWork(); }

  void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> then) override;

  void SetAnalyticsCollectionEnabled(bool enabled) override { analyticsEnabled = enabled; }
  void LogEvent(const std::string& name, std::span<const sdk::EventParameter> parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  std::string AnalyticsInstanceId() const override { return "desktop"; }

  void SetCrashCollectionEnabled(bool enabled) override { crashEnabled = enabled; }

  void Fetch(double cacheExpiryHours, std::function<void(sdk::TaskOutcome)> then) override;
  sdk::FetchInfo LastFetchInfo() const override;
  void Activate() override;
  std::optional<sdk::ConfigValue> GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  std::optional<std::string> CurrentUserId() const override;
  void SignInAnonymously(std::function<void(sdk::TaskOutcome, std::string)> then) override;

  void SetTokenRegistrationOnInitEnabled(bool enabled) override {}
  void SubscribeToTopic(const std::string& topic) override {}

 private:
  using Values = std::map<std::string, std::string>;
  /// The source's values, or the reason they could not be had.
  bool ReadSource(Values& out, std::string& error) const;

  EventLog& events;
  const std::string remoteSource;
  bool analyticsEnabled = false;
  bool crashEnabled = false;

  mutable std::mutex mutex;  // guards what the worker writes
  Values fetched;
  Values active;
  sdk::FetchInfo fetchInfo;
  std::optional<std::string> userId;

  WorkerThread worker;  // last: joined first
};

/// The deepest nesting of arrays and objects a remote configuration may have.
inline constexpr int kMaxRemoteNesting = 64;

/// The values of a remote-configuration text, or nullopt when it is not one JSON
/// object or nests deeper than kMaxRemoteNesting. Strings stay as they are;
/// other values become their JSON text.
std::optional<std::map<std::string, std::string>> ParseRemoteConfig(const std::string& text, std::string* error);

}  // namespace platform
