// The persistent singleton over the game's backend: analytics transport, crash
// reports, remote configuration and anonymous sign-in (push messages only when
// asked for). The start-up sequence calls `Init` and then polls
// `CheckFirebaseInit` until the backend is ready, within its own time-out.
//
// Every remote-configuration value is read through the four getters, each with
// a fallback that is returned before initialisation, for a key that is missing
// or empty, and for a value that does not convert. Every analytics event reaches
// the backend through `LogEvent`.
//
// The backend's continuations run on its worker thread: the dependency check
// and the fetch only store a status and post the rest to the main thread; the
// sign-in sets an atomic flag. Everything else is main thread only. The backend
// itself is the world's `platform::sdk::Backend` service.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "platform/sdk/backend.h"
#include "services/analytics/analytics_params.h"
#include "services/backend/worker_handover.h"

namespace Tervalo::GameFramework {

class FirebaseManager : public MonoSingleton<FirebaseManager> {
 public:
  // ---- scene values -------------------------------------------------------------
  bool enableFirebaseCloudMessage = false;  // push messages, set by `RequestFirebaseCloudMessage`
  bool enableFirebaseRemoteConfig = false;  // fetch remote configuration at start-up, and wait for it
  bool enableAuthentication = false;        // sign in anonymously at start-up, and wait for it
  float remoteConfigFetchTimeExpire = 0;    // hours a fetched configuration is cached
  std::string topic = "TestTopic";          // the push topic subscribed when messages are asked for

  /// Raised with true once initialisation has run. Unset unless someone sets it.
  std::function<void(bool)> onCheckFirebaseDependencyFinish;
  /// Raised on the main thread after each fetch: true unless the fetch failed.
  std::function<void(bool)> onRemoteConfigFetchComplete;

  // ---- start-up -------------------------------------------------------------------
  /// Starts the dependency check; initialisation follows on the main thread.
  void Init();
  /// Initialised, with the remote configuration and the sign-in done where they
  /// are switched on. Logs a line when it answers true.
  bool CheckFirebaseInit();
  bool IsFirebaseAnalyticInitSuccess() const { return isFirebaseAnalyticInitSuccess; }
  bool IsRemoteConfigReady() const { return isRemoteConfigReady; }
  bool IsDoneCheckDependencies() const { return isDoneInit; }
  platform::sdk::DependencyStatus GetDependencyStatus() const;

  // ---- remote configuration --------------------------------------------------------
  int GetIntValueRemoteConfig(std::string_view key, int fallback) const;
  float GetFloatValueRemoteConfig(std::string_view key, float fallback) const;
  std::string GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const;
  bool GetBoolValueRemoteConfig(std::string_view key, bool fallback) const;
  /// Starts a fetch; `test` is not read.
  void FetchRemoteDataData(bool test = false);

  // ---- analytics ---------------------------------------------------------------------
  /// Sends one event, spaces and hyphens in its names turned into underscores.
  /// Integers go as integers, floats and doubles as floating values, the rest as
  /// text ("True" / "False" for booleans). A failure is logged, never thrown.
  void LogEvent(std::string_view name, const AnalyticsParams& params);
  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::span<const platform::sdk::EventParameter> parameters);
  /// Sets a user property once initialisation has run (tested at the end of each frame).
  void SetUserProperty(std::string name, std::string value);
  /// Sets it now, when both are given; otherwise logs an error.
  void SetUserPropertyNow(const std::optional<std::string>& key, const std::optional<std::string>& value);

  // ---- push messages -----------------------------------------------------------------
  void RequestFirebaseCloudMessage();

  // ---- for the developer ---------------------------------------------------------------
  /// The signed-in user's id, or "".
  std::string GetUserID() const;
  void LogInstanceID() const;
  void DisplayAllKeys() const;

 protected:
  virtual void OnMessageReceived(const platform::sdk::PushMessage& message);
  virtual void OnTokenReceived(const std::string& token);

  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::sdk::Backend* Backend() const;
  void InitializeOnMainThread();
  void FinishFetch(platform::sdk::TaskOutcome outcome);
  void SignIn();
  std::optional<platform::sdk::ConfigValue> RemoteValue(std::string_view key) const;
  void StopMessages();

  bool isFirebaseAnalyticInitSuccess = false;
  bool isRemoteConfigReady = false;
  bool isDoneInit = false;
  std::shared_ptr<WorkerHandover> handover;  // made by `Init`; closed when this goes
  engine::Subscription messageSubscription;
  engine::Subscription tokenSubscription;
};

}  // namespace Tervalo::GameFramework
