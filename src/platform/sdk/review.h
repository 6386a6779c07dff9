// The store's in-app review: ask for review information, then launch the
// rating dialog with it. Both run asynchronously; the caller polls the returned
// operation on the main thread. The app owns the store and provides it to the
// world.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform::sdk {

enum class ReviewErrorCode {
  NoError,
  StoreNotFound,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
  ErrorNoActivityAvailable
};
std::string_view ToString(ReviewErrorCode code);

/// What the store needs to launch its dialog; opaque to the game.
struct ReviewInfo {
  int id = 0;
};

struct ReviewOperation {
  bool done = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> info;  // a request's answer
};

class ReviewStore {
 public:
  virtual ~ReviewStore() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace platform::sdk
