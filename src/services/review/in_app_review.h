// Asks the store for its rating dialog once the player has reached a set level,
// in two steps: the review information is requested when such a level is
// loaded, and the dialog is launched after a won level. Once a launch has gone
// without error, it is never asked for again (the "IsReviewShow" preference).
// The store is the world's `platform::sdk::ReviewStore` service.
#pragma once

#include <optional>
#include <string_view>

#include "framework/singleton.h"
#include "platform/sdk/review.h"

namespace Tervalo::GameFramework {

class InAppReview : public MonoSingleton<InAppReview> {
 public:
  static constexpr int kDefaultReviewLevel = 5;
  static constexpr std::string_view IsReviewShowKey = "IsReviewShow";

  int reviewLevel = kDefaultReviewLevel;  // start-up sets it from remote "ReviewLevel"

  /// A level shown as `level` was loaded: from the review level on, asks for the
  /// review information unless it is held or the dialog was shown.
  void TriggerRequestReviewFlow(int level);
  /// A level was won and `level` is the profile's level now: launches the dialog
  /// with the information held, if any.
  void CheckShowReview(int level);

  int ReviewLevel() const { return reviewLevel; }
  void SetReviewLevel(int level) { reviewLevel = level; }
  /// Kept in the preferences; setting true stores and saves it at once, false does nothing.
  bool IsReviewShow() const;
  void SetIsReviewShow(bool shown);

  bool HasReviewInfo() const { return reviewInfo.has_value(); }

 private:
  engine::Task<> RequestRoutine();
  engine::Task<> LaunchRoutine();
  platform::sdk::ReviewStore* Store() const;

  std::optional<platform::sdk::ReviewInfo> reviewInfo;  // from the last successful request; dropped at launch
  bool requestRunning = false;
  bool launchRunning = false;
};

}  // namespace Tervalo::GameFramework
