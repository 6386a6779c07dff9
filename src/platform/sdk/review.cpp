/*
 * Gives each review error code its name as text; the views point at string literals, so they stay
 * valid for the whole run, and a value outside the enum gives "Unknown".
 */
#include "platform/sdk/review.h"

namespace platform::sdk {

std::string_view ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::StoreNotFound:
      return "StoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
    case ReviewErrorCode::ErrorNoActivityAvailable:
      return "ErrorNoActivityAvailable";
  }
  return "Unknown";
}

}  // namespace platform::sdk
