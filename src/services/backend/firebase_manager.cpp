// Start-up of the backend: the dependency check, initialisation on the main
// thread, the remote-configuration fetch and the anonymous sign-in.
#include "services/backend/firebase_manager.h"

#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace Tervalo::GameFramework {

using platform::sdk::DependencyStatus;
using platform::sdk::FetchFailureReason;
using platform::sdk::FetchStatus;
using platform::sdk::TaskOutcome;

namespace {

// Drops the fraction of a second and formats in UTC: 86400.9 gives "1970-01-02 00:00:00".
std::string UtcText(double seconds) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(seconds)));
}

}  // namespace

platform::sdk::Backend* FirebaseManager::Backend() const { return GetWorld().Service<platform::sdk::Backend>(); }

platform::sdk::DependencyStatus FirebaseManager::GetDependencyStatus() const {
  // Before Init has created the handover the answer is UnavailableOther, the same value a finished
  // check could give. The status is read atomically because the worker writes it.
  return handover ? handover->dependencyStatus.load() : DependencyStatus::UnavailableOther;
}

void FirebaseManager::Init() {
  platform::sdk::Backend* backend = Backend();
  if (!backend) {
    engine::LogError("FirebaseManager: no backend in this run");
    return;
  }
  // Created once and reused if Init runs again. The continuations share ownership, so the handover
  // stays valid for a worker that finishes after the manager is gone.
  if (!handover) handover = std::make_shared<WorkerHandover>(GetWorld().posted);
  // The continuation runs on the backend's worker: it only stores the status and
  // hands the rest to the main thread.
  backend->CheckAndFixDependencies(
      [handover = handover, self = engine::Ref<FirebaseManager>(this)](DependencyStatus status) {
        handover->dependencyStatus = status;
        // Any status but Available ends start-up here. isDoneInit stays false, so
        // CheckFirebaseInit keeps answering false and queued user properties keep waiting.
        if (status != DependencyStatus::Available) {
          handover->Post([status] {
            engine::LogError(fmt::format("Could not resolve all dependencies: {}", platform::sdk::ToString(status)));
          });
          return;
        }
        // The worker only carries the Ref along; it is resolved inside the posted task, on the
        // main thread, where a manager that has gone is simply skipped.
        handover->Post([self] {
          if (FirebaseManager* manager = self.Get()) manager->InitializeOnMainThread();
        });
      });
}

void FirebaseManager::InitializeOnMainThread() {
  platform::sdk::Backend* backend = Backend();
  if (!backend) return;
  backend->SetAnalyticsCollectionEnabled(true);
  isFirebaseAnalyticInitSuccess = true;
  backend->SetCrashCollectionEnabled(true);
  if (enableFirebaseRemoteConfig) {
    FetchRemoteDataData();
    engine::LogInfo("RemoteConfig configured and ready!");
  }
  if (enableAuthentication) SignIn();
  // The listener runs before isDoneInit is set, so CheckFirebaseInit still answers false when
  // called from inside it.
  if (onCheckFirebaseDependencyFinish) onCheckFirebaseDependencyFinish(true);
  isDoneInit = true;
}

bool FirebaseManager::CheckFirebaseInit() {
  const bool signedIn = handover && handover->finishSignIn.load();
  // A feature that is switched off does not hold readiness back. With remote configuration on and
  // authentication off, the result depends on isDoneInit and isRemoteConfigReady alone.
  const bool ready =
      isDoneInit && (!enableFirebaseRemoteConfig || isRemoteConfigReady) && (!enableAuthentication || signedIn);
  if (ready) engine::LogInfo("FirebaseManager: backend ready");
  return ready;
}

void FirebaseManager::FetchRemoteDataData(bool test) {
  platform::sdk::Backend* backend = Backend();
  if (!backend || !handover) return;
  engine::LogInfo("RemoteConfig Fetching data...");
  // Cleared before each fetch, so a repeated fetch makes CheckFirebaseInit answer false again
  // until a successful result arrives.
  isRemoteConfigReady = false;
  backend->Fetch(remoteConfigFetchTimeExpire,
                 [handover = handover, self = engine::Ref<FirebaseManager>(this)](TaskOutcome outcome) {
                   handover->Post([self, outcome] {
                     if (FirebaseManager* manager = self.Get()) manager->FinishFetch(outcome);
                   });
                 });
}

void FirebaseManager::FinishFetch(TaskOutcome outcome) {
  // Completed says only that the task ran to its end. Whether values arrived is decided by
  // lastFetchStatus below.
  if (outcome != TaskOutcome::Completed) {
    engine::LogInfo(outcome == TaskOutcome::Cancelled ? "RemoteConfig Fetch canceled."
                                                      : "RemoteConfig Fetch encountered an error.");
    if (onRemoteConfigFetchComplete) onRemoteConfigFetchComplete(false);
    return;
  }
  engine::LogInfo("RemoteConfig Fetch completed successfully!");
  platform::sdk::Backend* backend = Backend();
  if (!backend) return;
  const platform::sdk::FetchInfo info = backend->LastFetchInfo();
  switch (info.lastFetchStatus) {
    case FetchStatus::Pending:
      engine::LogInfo("RemoteConfig Latest Fetch call still pending.");
      break;
    case FetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        engine::LogInfo("RemoteConfig Fetch throttled until " + UtcText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        engine::LogInfo("RemoteConfig Fetch failed for unknown reason");
      }
      break;
    case FetchStatus::Success:
      // Not awaited: a value read in this frame may still be the previous one.
      backend->Activate();
      isRemoteConfigReady = true;
      engine::LogInfo(
          fmt::format("RemoteConfig Remote data loaded and ready (last fetch time {}).", UtcText(info.fetchTime)));
      break;
  }
  // Here true means the fetch task completed, and Pending and Failure reach this line too.
  // isRemoteConfigReady is what tells that new values were loaded.
  if (onRemoteConfigFetchComplete) onRemoteConfigFetchComplete(true);
}

void FirebaseManager::SignIn() {
  // Used without a null check because InitializeOnMainThread, the caller, has already returned if
  // there is no backend. The handover exists by then as well, since Init made it.
  platform::sdk::Backend* backend = Backend();
  if (backend->CurrentUserId()) {
    handover->finishSignIn = true;
    return;
  }
  // This continuation writes the flag from the worker itself; its lines are
  // handed to the main thread, where the log lives.
  backend->SignInAnonymously([handover = handover](TaskOutcome outcome, const std::string& error) {
    if (outcome == TaskOutcome::Completed) {
      handover->Post([] { engine::LogInfo("FirebaseManager: signed in anonymously"); });
    } else {
      // The error text is captured by value, because the reference may not outlive this
      // continuation while the posted task runs later.
      handover->Post([error] { engine::LogError("FirebaseManager: anonymous sign-in failed: " + error); });
    }
    // Set after a failure as well: it means the attempt is over, so a failed sign-in does not
    // block CheckFirebaseInit for good.
    handover->finishSignIn = true;
  });
}

void FirebaseManager::OnDisable() { StopMessages(); }

void FirebaseManager::OnDestroy() {
  StopMessages();
  // Continuations still running can hold the shared handover after the manager is gone, so it is
  // closed explicitly; dropping this pointer alone would not end it.
  if (handover) handover->Close();
}

}  // namespace Tervalo::GameFramework
