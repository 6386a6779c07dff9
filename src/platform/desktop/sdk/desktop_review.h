// The store's review on the desktop: both steps succeed at once and go to the
// event log; no dialog is shown.
#pragma once

#include "platform/desktop/sdk/event_log.h"
#include "platform/sdk/review.h"

namespace platform {

class DesktopReviewStore final : public sdk::ReviewStore {
 public:
  explicit DesktopReviewStore(EventLog& events) : events(events) {}

  std::shared_ptr<const sdk::ReviewOperation> RequestReviewFlow() override {
    events.Append("review", "request_review_flow");
    return std::make_shared<sdk::ReviewOperation>(
        sdk::ReviewOperation{.done = true, .error = sdk::ReviewErrorCode::NoError, .info = sdk::ReviewInfo{++issued}});
  }
  std::shared_ptr<const sdk::ReviewOperation> LaunchReviewFlow(const sdk::ReviewInfo& info) override {
    events.Append("review", "launch_review_flow");
    return std::make_shared<sdk::ReviewOperation>(
        sdk::ReviewOperation{.done = true, .error = sdk::ReviewErrorCode::NoError, .info = std::nullopt});
  }

 private:
  EventLog& events;
  int issued = 0;
};

}  // namespace platform
