// The desktop's ad network: the game's own house cards stand in for paid ads.
// A banner strip along the bottom, an audio logo, and a full-screen card. A
// rewarded card runs for 3 seconds, and closing it earlier is a skip; the other
// cards may be closed at once. Revenue is always 0.
//
// A full-screen card pauses the game as a real ad does: while it is up the app
// steps no frames of the game, only `Tick`, draws the card (`HouseAdPainter`)
// and hands presses to `Press`, where the close button is the control
// "ad:close". Closing it resumes the game first and then reports how the ad
// ended, so the game knows it is coming back from an ad and does not answer
// the resume with another one.
//
// What the network reports, it reports from `Tick`, which the app calls on the
// main thread before every frame (also while the game is paused): a phone's SDK
// posts its callbacks to the main thread in the same way.
//
// How ads fill is the developer's switch (`ads fill|none|hang|fail` in the
// driver): ads show; are never ready; are ready but never show; fail to display.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdk/ads.h"
#include "platform/sdk/audio_ads.h"

namespace platform {

enum class AdFill { Fill, None, Hang, Fail };
std::optional<AdFill> ParseAdFill(std::string_view text);
std::string_view ToString(AdFill fill);

class HouseAudioAds;

class HouseAdNetwork final : public sdk::AdServices, public sdk::AdMediationClient {
 public:
  static constexpr double kRewardedSeconds = 3.0;
  static constexpr float kBannerHeight = 150;  // canvas units: 50 dp on a phone
  static constexpr const char* kNetwork = "HouseAds";
  static constexpr const char* kCloseControl = "ad:close";

  HouseAdNetwork();
  ~HouseAdNetwork() override;

  // ---- the app's side -----------------------------------------------------------
  void SetFill(AdFill value) { fill = value; }
  AdFill Fill() const { return fill; }

  /// Pauses (true) and resumes (false) the game around a full-screen card.
  std::function<void(bool paused)> pauseApp;

  /// Delivers what the network has to report, then runs the card's clock and
  /// the audio logo's by `seconds` of real time.
  void Tick(double seconds);

  /// The full-screen card on screen, if any, and how long it has been up.
  std::optional<sdk::FullscreenAd> Card() const;
  /// The card's kind as the driver reports it: "interstitial", "rewarded" or
  /// "app_open"; nullopt while none is up.
  std::optional<std::string_view> CardName() const;
  double CardSeconds() const { return cardSeconds; }
  /// Closes the card (the control "ad:close"). A rewarded card closed before its
  /// 3 seconds is skipped.
  void CloseCard();
  bool BannerUp() const { return bannerUp; }

  void SetScreenSize(glm::vec2 pixels) { screen = pixels; }
  glm::vec2 ScreenSize() const { return screen; }
  /// Pixels per canvas unit: the 1080 x 1920 portrait canvas fitted to the screen.
  float Scale() const;
  /// Real seconds ticked since the network began, for what moves on its pictures.
  double Clock() const { return clock; }
  /// x, y, width, height in window pixels.
  glm::vec4 BannerRect() const;
  glm::vec4 CardRect() const;
  glm::vec4 CloseRect() const;

  struct Control {
    std::string name;
    glm::vec4 rect;
  };
  /// What a press would reach now: only the close button while a card is up.
  std::vector<Control> Controls() const;
  /// A press in window pixels; true when the network took it (a card swallows
  /// every press; the banner takes those on it).
  bool Press(glm::vec2 at);

  HouseAudioAds& Audio() { return *audio; }

  // ---- sdk::AdServices ------------------------------------------------------------
  bool IsAdvertisingInitialized() const override { return started; }
  sdk::AdMediationClient* Client() override { return this; }
  bool IsReady(sdk::FullscreenAd kind, const sdk::AdPlacement& placement) const override;
  void Show(sdk::FullscreenAd kind, const sdk::AdPlacement& placement) override;
  void ShowBanner(sdk::BannerPosition position, sdk::BannerSize size) override;
  void HideBanner() override;

  // ---- sdk::AdMediationClient -------------------------------------------------------
  bool IsInitialized() const override { return started; }
  void LoadInterstitial() override { Load(sdk::FullscreenAd::Interstitial); }
  void LoadRewarded() override { Load(sdk::FullscreenAd::Rewarded); }
  void LoadAppOpen() override { Load(sdk::FullscreenAd::AppOpen); }
  void SetUserId(std::string id) override { userId = std::move(id); }

  const std::string& UserId() const { return userId; }
  /// The placements asked about or shown, latest last (for checks).
  const std::vector<sdk::AdPlacement>& PlacementsAsked() const { return placementsAsked; }

 private:
  sdk::AdEvents& EventsOf(sdk::FullscreenAd kind);
  sdk::AdInfo InfoOf(sdk::FullscreenAd kind) const;
  sdk::AdRevenue RevenueOf(const sdk::AdInfo& info) const;
  void Load(sdk::FullscreenAd kind);
  void Report(std::function<void()> report) { reports.push_back(std::move(report)); }

  AdFill fill = AdFill::Fill;
  bool started = false;  // the first tick starts the SDK
  bool bannerUp = false;
  std::optional<sdk::FullscreenAd> card;
  std::string cardPlacement;
  double cardSeconds = 0;
  double clock = 0;
  glm::vec2 screen{540, 960};
  std::string userId;
  mutable std::vector<sdk::AdPlacement> placementsAsked;
  std::deque<std::function<void()>> reports;
  std::unique_ptr<HouseAudioAds> audio;
};

/// The audio logo: plays for a few seconds while its logo shows in the rectangle
/// that the game linked. It fills as the network does.
class HouseAudioAds final : public sdk::AudioAds, public sdk::AudioAdUnit {
 public:
  static constexpr double kPlaySeconds = 6.0;

  explicit HouseAudioAds(const HouseAdNetwork& network) : network(network) {}

  void Tick(double seconds);
  bool Playing() const { return playing; }
  double PlayedSeconds() const { return playedSeconds; }
  /// Where the logo is drawn now, in window pixels; nullopt when nothing shows.
  std::optional<glm::vec4> LogoRect() const;

  // ---- sdk::AudioAds ---------------------------------------------------------------
  void Initialize(const std::string& appKey) override;
  bool IsInitialized() const override { return ready; }
  sdk::AudioAdUnit* CreateAudioLogoAd() override { return ready ? this : nullptr; }
  void SetPlayerId(const std::string& id) override { playerId = id; }
  void SetPaused(bool value) override { paused = value; }

  // ---- sdk::AudioAdUnit ------------------------------------------------------------
  bool IsAdAvailable() const override;
  void ShowAd() override;
  void CloseAd() override;
  void LinkToRect(sdk::ScreenRectSource source, sdk::LogoPosition at, sdk::LogoSizing sizing) override;

 private:
  const HouseAdNetwork& network;
  bool ready = false;
  bool playing = false;
  bool paused = false;
  double playedSeconds = 0;
  std::string playerId;
  sdk::ScreenRectSource rect;
  sdk::LogoPosition position = sdk::LogoPosition::TopCentre;
  std::deque<std::function<void()>> reports;
};

}  // namespace platform
