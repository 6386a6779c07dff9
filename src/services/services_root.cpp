/*
 * Builds the services' object tree: one child under the given root for each service, holding that
 * service's component. It hands back references to the components so that the caller can set their
 * values.
 */
#include "services/services_root.h"

#include "engine/scene/game_object.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/odeeo_ads.h"
#include "services/analytics/analytics_helper.h"
#include "services/attribution/adjust_helper.h"
#include "services/attribution/facebook_manager.h"
#include "services/backend/firebase_manager.h"
#include "services/review/in_app_review.h"
#include "services/review/new_version_checker.h"

namespace Tervalo::GameFramework {

namespace {

/// A child of the root named as its component, as the services scene lays them out.
template <class T>
T& AddOnChild(engine::GameObject& root, const char* name) {
  return root.CreateChild(name).Add<T>();
}

}  // namespace

ServiceComponents AddServiceComponents(engine::GameObject& root) {
  // Initialisers in braces run from first to last, so the children are created in the order
  // written here, which must follow the struct's declaration. The struct owns nothing: its
  // references are good only while the components live.
  return {
      .backend = AddOnChild<FirebaseManager>(root, "FirebaseManager"),
      .analytics = AddOnChild<AnalyticsHelper>(root, "AnalyticsHelper"),
      .ads = AddOnChild<AdWrapper>(root, "AdWrapper"),
      .audioAds = AddOnChild<OdeeoAds>(root, "OdeeoAds"),
      .attribution = AddOnChild<AdjustHelper>(root, "AdjustHelper"),
      .social = AddOnChild<FacebookManager>(root, "FacebookManager"),
      .review = AddOnChild<InAppReview>(root, "InAppReview"),
      .versionCheck = AddOnChild<NewVersionChecker>(root, "NewVersionChecker"),
  };
}

}  // namespace Tervalo::GameFramework
