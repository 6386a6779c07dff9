/*
 * Runs audio-logo ads through one ad unit made when the SDK reports that it is ready. Enabling the
 * component starts the SDK, the ready event creates the unit and starts the delay clock, and
 * ShowAd then needs a linked rectangle and an expired delay. Showing or closing an ad restarts
 * that clock. Without the SDK or the unit, requests do nothing.
 */
#include "services/ads/odeeo_ads.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_helper.h"

namespace Tervalo::GameFramework {

namespace {
constexpr std::string_view kImpressionEvent = "audio_ad_impression";
constexpr std::string_view kExceptionEvent = "odeeo_exception";
constexpr std::string_view kNetwork = "Odeeo";
}  // namespace

platform::sdk::AudioAds* OdeeoAds::Sdk() const { return GetWorld().Service<platform::sdk::AudioAds>(); }

double OdeeoAds::Now() const { return GetWorld().time.unscaledTime; }

void OdeeoAds::OnEnable() {
  if (begun) return;
  // Set before the SDK is looked up, so enabling the component again neither initialises twice nor
  // retries a missing SDK.
  begun = true;
  platform::sdk::AudioAds* sdk = Sdk();
  if (!sdk) return;
  // Subscribing comes first so that a ready event raised during Initialize is not missed.
  initializedSubscription = sdk->initialized.Subscribe([this] { OnInitialized(); });
  sdk->Initialize(androidID);
}

void OdeeoAds::OnInitialized() {
  platform::sdk::AudioAds* sdk = Sdk();
  adUnit = sdk ? sdk->CreateAudioLogoAd() : nullptr;
  if (!adUnit) return;
  unitSubscriptions.push_back(adUnit->closed.Subscribe([this] { startTime = Now(); }));
  unitSubscriptions.push_back(
      adUnit->impression.Subscribe([this](const platform::sdk::AudioImpression& i) { OnImpression(i); }));
  startTime = Now();
}

void OdeeoAds::SetAnchorPosition(platform::sdk::ScreenRectSource anchor) {
  // A rectangle offered before the unit exists is not remembered; the caller has to offer it
  // again.
  if (!adUnit || isSetPosition || !anchor) return;
  adUnit->LinkToRect(std::move(anchor), platform::sdk::LogoPosition::TopCentre, platform::sdk::LogoSizing::Flexible);
  isSetPosition = true;
}

void OdeeoAds::ShowAd() {
  if (!adUnit || !isSetPosition) return;
  const double now = Now();
  // The comparison is strict: with a start of 100 and a delay of 30, a request at 130 is turned
  // down and one at 130.5 can show.
  if (adUnit->IsAdAvailable() && now - startTime > delayTimer) {
    adUnit->ShowAd();
    startTime = now;
  }
}

void OdeeoAds::OnImpression(const platform::sdk::AudioImpression& impression) {
  try {
    const double revenue = impression.Revenue();
    // Negative revenue is dropped, while zero is still reported.
    if (revenue < 0) return;
    AnalyticsHelper::LogEvent(
        kImpressionEvent, {{"value", revenue}, {"country", impression.Country()}, {"network", std::string(kNetwork)}});
  } catch (const std::exception& e) {
    engine::LogError(std::string("[Odeeo] Exception impression: ") + e.what());
    AnalyticsHelper::LogEvent(kExceptionEvent);
  }
}

void OdeeoAds::SetUserID(std::string id) {
  userID = std::move(id);
  if (platform::sdk::AudioAds* sdk = Sdk(); sdk && !userID.empty()) sdk->SetPlayerId(userID);
}

void OdeeoAds::ForceClose() {
  if (!adUnit) return;
  // The unit is closed while its subscriptions are still live, so a close event raised by this
  // call still restarts the delay clock.
  adUnit->CloseAd();
  unitSubscriptions.clear();
  adUnit = nullptr;
}

void OdeeoAds::OnApplicationPause(bool paused) {
  if (platform::sdk::AudioAds* sdk = Sdk()) sdk->SetPaused(paused);
}

}  // namespace Tervalo::GameFramework
