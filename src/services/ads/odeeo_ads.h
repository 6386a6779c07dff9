// Audio-logo ads: a short audio ad whose small logo shows inside a rectangle of
// the game view while the player arranges heroes. Initialises the audio-ad SDK,
// makes one ad unit, links the logo to the rectangle that the game view hands
// over, shows an ad when asked once the delay since the last one has passed,
// and reports each paid impression. `GameMaster` holds this component and
// decides when to ask. The SDK is the world's `platform::sdk::AudioAds` service.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/sdk/audio_ads.h"

namespace Tervalo::GameFramework {

class OdeeoAds : public engine::Component {
 public:
  static constexpr float kDefaultDelay = 30;  // seconds

  std::string androidID;  // scene value: the app's key with the audio-ad SDK

  /// Links the logo to `anchor` once: after the ad unit exists, and only the first
  /// time a rectangle is given.
  void SetAnchorPosition(platform::sdk::ScreenRectSource anchor);
  /// Shows an ad when the unit is linked, has one, and more than the delay has
  /// passed since the SDK became ready or the last ad showed or closed.
  void ShowAd();
  void SetUserID(std::string id);
  void ForceClose();
  float DelayTimer() const { return delayTimer; }
  void SetDelayTimer(float seconds) { delayTimer = seconds; }

  bool HasAdUnit() const { return adUnit != nullptr; }
  bool IsSetPosition() const { return isSetPosition; }

  float delayTimer = kDefaultDelay;  // minimum seconds between two audio ads; the hub sets it

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::sdk::AudioAds* Sdk() const;
  double Now() const;
  void OnInitialized();
  void OnImpression(const platform::sdk::AudioImpression& impression);

  platform::sdk::AudioAdUnit* adUnit = nullptr;  // owned by the SDK, which outlives the run
  double startTime = 0;                          // real seconds since start: SDK ready, or the last ad shown or closed
  std::string userID;
  bool isSetPosition = false;
  bool begun = false;
  engine::Subscription initializedSubscription;
  std::vector<engine::Subscription> unitSubscriptions;
};

}  // namespace Tervalo::GameFramework
