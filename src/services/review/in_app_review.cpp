/*
 * Runs the store's review flow as two separate coroutines that meet in `reviewInfo`: the request
 * fills it, the launch uses it up. Each entry point first tests the level, the stored preference
 * and its own running flag, so two routines of the same kind do not overlap. A launch that finds
 * no information ends quietly, so a request must have succeeded earlier. A launch without error
 * stores the preference that closes both entry points.
 */
#include "services/review/in_app_review.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace Tervalo::GameFramework {

namespace {

/// Marks a routine as running for as long as it lives, also when it is ended
/// from outside.
class RunningMark {
 public:
  // Tied to the coroutine's frame, so the early `co_return`s clear the flag as well; a flag left
  // true would block later calls.
  explicit RunningMark(bool& flag) : flag(flag) { flag = true; }
  ~RunningMark() { flag = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  bool& flag;
};

}  // namespace

platform::sdk::ReviewStore* InAppReview::Store() const { return GetWorld().Service<platform::sdk::ReviewStore>(); }

bool InAppReview::IsReviewShow() const {
  auto* prefs = GetWorld().Service<platform::Preferences>();
  return prefs && prefs->GetInt(IsReviewShowKey, 0) != 0;
}

void InAppReview::SetIsReviewShow(bool shown) {
  if (!shown) return;
  auto* prefs = GetWorld().Service<platform::Preferences>();
  if (!prefs) return;
  prefs->SetInt(IsReviewShowKey, 1);
  if (platform::Status saved = prefs->Save(); !saved) engine::LogWarning("InAppReview: " + saved.Error());
}

void InAppReview::TriggerRequestReviewFlow(int level) {
  if (IsReviewShow() || level < reviewLevel || requestRunning) return;
  StartRoutine(RequestRoutine());
}

void InAppReview::CheckShowReview(int level) {
  if (level < reviewLevel || IsReviewShow() || launchRunning) return;
  StartRoutine(LaunchRoutine());
}

engine::Task<> InAppReview::RequestRoutine() {
  RunningMark mark(requestRunning);
  platform::sdk::ReviewStore* store = Store();
  if (reviewInfo || IsReviewShow() || !store) co_return;
  std::shared_ptr<const platform::sdk::ReviewOperation> request = store->RequestReviewFlow();
  // The predicate holds its own shared pointer, which keeps the operation alive for as long as it
  // is polled.
  co_await engine::WaitUntil([request] { return request->done; });
  if (request->error != platform::sdk::ReviewErrorCode::NoError) {
    engine::LogError("===[Review]====: " + std::string(platform::sdk::ToString(request->error)));
  } else {
    reviewInfo = request->info;
  }
}

engine::Task<> InAppReview::LaunchRoutine() {
  RunningMark mark(launchRunning);
  platform::sdk::ReviewStore* store = Store();
  if (!reviewInfo || !store) co_return;
  std::shared_ptr<const platform::sdk::ReviewOperation> launch = store->LaunchReviewFlow(*reviewInfo);
  co_await engine::WaitUntil([launch] { return launch->done; });
  // Dropped before the error is looked at: the information serves one launch, and after a failed
  // one a new request has to fill it again.
  reviewInfo.reset();
  if (launch->error != platform::sdk::ReviewErrorCode::NoError) {
    engine::LogError("===[Review]====Launch Review Error: " + std::string(platform::sdk::ToString(launch->error)));
  } else {
    SetIsReviewShow(true);
  }
}

}  // namespace Tervalo::GameFramework
