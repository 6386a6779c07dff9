// The ad network as the game meets it, in two parts. The mediation client loads
// ads and reports on every one of them; the services layer over it tells whether
// an ad is ready at a placement, shows it, shows and hides the banner, and
// reports how full-screen ads ended. Every event is raised on the main thread.
//
// The app owns the network and provides both parts to the world
// (`world.Provide<AdServices>`); they outlive every object of the run.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace platform::sdk {

/// Where an ad is shown: the network's default placement, or one by name. A
/// placement named "" is not the default one.
struct AdPlacement {
  std::string name;
  bool isDefault = true;

  static AdPlacement Default() { return {}; }
  static AdPlacement Named(std::string name) { return {std::move(name), false}; }
  bool operator==(const AdPlacement&) const = default;
};

enum class FullscreenAd { Interstitial, Rewarded, AppOpen };

/// What the network says about one ad.
struct AdInfo {
  std::string unitId;
  std::string network;
};

/// A paid impression. Revenue is in US dollars; a negative one is unknown.
struct AdRevenue {
  double revenue = 0;
  std::string countryCode;
  std::string network;
  std::string unitId;
  std::string placement;
};

/// What the mediation SDK reports once it has initialised.
struct AdSdkConfiguration {
  std::string countryCode;
};

/// The reports on one kind of ad. Not every kind raises every event: only the
/// rewarded kind earns a reward, and its `hidden` is the dismissal.
struct AdEvents {
  engine::Event<bool, const AdInfo&> loaded;  // success, and the ad
  engine::Event<const AdInfo&> displayed;
  engine::Event<const AdInfo&> clicked;
  engine::Event<const AdInfo&> failedToDisplay;
  engine::Event<const AdInfo&> hidden;
  engine::Event<const AdInfo&> rewardReceived;
  engine::Event<const AdRevenue&> revenuePaid;
};

/// The mediation client: loads ads and reports on each.
class AdMediationClient {
 public:
  virtual ~AdMediationClient() = default;

  virtual bool IsInitialized() const = 0;
  /// Each asks for one more ad of its kind; the answer is the kind's `loaded`.
  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  virtual void LoadAppOpen() = 0;
  virtual void SetUserId(std::string id) = 0;

  engine::Event<const AdSdkConfiguration&> sdkInitialized;
  AdEvents banner;
  AdEvents interstitial;
  AdEvents rewarded;
  AdEvents appOpen;
};

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Smart };  // smart: as wide as the screen, height by its size

/// The services layer over the mediation SDK.
class AdServices {
 public:
  virtual ~AdServices() = default;

  virtual bool IsAdvertisingInitialized() const = 0;
  /// The mediation client, or null when no mediation SDK is in use.
  virtual AdMediationClient* Client() = 0;

  virtual bool IsReady(FullscreenAd kind, const AdPlacement& placement) const = 0;
  virtual void Show(FullscreenAd kind, const AdPlacement& placement) = 0;
  virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
  virtual void HideBanner() = 0;

  /// Optional: whether there is a connection, asked before a retried load. Unset
  /// unless someone sets it.
  std::function<bool()> connectivityTest;

  // How full-screen ads ended: (network, placement).
  engine::Event<const std::string&, const std::string&> interstitialCompleted;
  engine::Event<const std::string&, const std::string&> rewardedCompleted;  // the reward was earned
  engine::Event<const std::string&, const std::string&> rewardedSkipped;    // closed without it
};

}  // namespace platform::sdk
