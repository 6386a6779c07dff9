/*
 * Plays the part of an ad network: a fill setting decides how loads and shows turn out, and at
 * most one full-screen card is up at a time. Calls change the state at once but queue their
 * events, which `Tick` raises later, so a caller does not hear an answer from inside its own call.
 * The audio ads keep a queue of their own that works the same way and is run at the end of the
 * network's tick. Rectangles are computed from the screen size on request, and the same ones serve
 * drawing and presses.
 */
#include "platform/desktop/sdk/house_ads.h"

#include <algorithm>

namespace platform {

namespace {

constexpr glm::vec2 kCanvas{1080, 1920};  // the UI's portrait canvas, in canvas units
constexpr float kCloseSize = 132;         // the close button, canvas units each way
constexpr float kCloseMargin = 40;
constexpr const char* kCountry = "ZZ";  // an unknown region

// The right and lower edges count as outside, so rectangles that touch never both claim a point.
bool Inside(glm::vec4 rect, glm::vec2 at) {
  return at.x >= rect.x && at.y >= rect.y && at.x < rect.x + rect.z && at.y < rect.y + rect.w;
}

const char* UnitOf(sdk::FullscreenAd kind) {
  switch (kind) {
    case sdk::FullscreenAd::Interstitial:
      return "house-interstitial";
    case sdk::FullscreenAd::Rewarded:
      return "house-rewarded";
    case sdk::FullscreenAd::AppOpen:
      break;
  }
  return "house-app-open";
}

class HouseImpression final : public sdk::AudioImpression {
 public:
  double Revenue() const override { return 0; }
  std::string Country() const override { return kCountry; }
};

}  // namespace

std::optional<AdFill> ParseAdFill(std::string_view text) {
  if (text == "fill") return AdFill::Fill;
  if (text == "none") return AdFill::None;
  if (text == "hang") return AdFill::Hang;
  if (text == "fail") return AdFill::Fail;
  return std::nullopt;
}

// The reverse of `ParseAdFill`; the words in both have to stay the same.
std::string_view ToString(AdFill fill) {
  switch (fill) {
    case AdFill::Fill:
      return "fill";
    case AdFill::None:
      return "none";
    case AdFill::Hang:
      return "hang";
    case AdFill::Fail:
      break;
  }
  return "fail";
}

// ---- the full-screen card and the banner ---------------------------------------------

HouseAdNetwork::HouseAdNetwork() : audio(std::make_unique<HouseAudioAds>(*this)) {}
HouseAdNetwork::~HouseAdNetwork() = default;

std::optional<sdk::FullscreenAd> HouseAdNetwork::Card() const { return card; }

std::optional<std::string_view> HouseAdNetwork::CardName() const {
  if (!card) return std::nullopt;
  switch (*card) {
    case sdk::FullscreenAd::Interstitial:
      return "interstitial";
    case sdk::FullscreenAd::Rewarded:
      return "rewarded";
    case sdk::FullscreenAd::AppOpen:
      break;
  }
  return "app_open";
}

sdk::AdEvents& HouseAdNetwork::EventsOf(sdk::FullscreenAd kind) {
  switch (kind) {
    case sdk::FullscreenAd::Interstitial:
      return interstitial;
    case sdk::FullscreenAd::Rewarded:
      return rewarded;
    case sdk::FullscreenAd::AppOpen:
      break;
  }
  return appOpen;
}

sdk::AdInfo HouseAdNetwork::InfoOf(sdk::FullscreenAd kind) const { return {UnitOf(kind), kNetwork}; }

sdk::AdRevenue HouseAdNetwork::RevenueOf(const sdk::AdInfo& info) const {
  return {.revenue = 0, .countryCode = kCountry, .network = info.network, .unitId = info.unitId, .placement = {}};
}

void HouseAdNetwork::Tick(double seconds) {
  // Raised in the first tick, so whoever subscribes before it hears that the network has started.
  if (!started) {
    started = true;
    sdkInitialized.Raise({kCountry});
  }
  // What a report sets off (a reload, say) is answered in the next tick.
  std::deque<std::function<void()>> due;
  // Swapped out first, because a report may queue another, and adding to the deque while looping
  // over it would invalidate the loop.
  due.swap(reports);
  for (auto& report : due) report();
  // The clocks move after the reports, so a card's time begins in the same tick that reports it as
  // displayed.
  if (card) cardSeconds += seconds;
  clock += seconds;
  audio->Tick(seconds);
}

void HouseAdNetwork::Load(sdk::FullscreenAd kind) {
  // Read now, so a later change of `fill` does not alter this answer. `Hang` and `Fail` still load
  // well; they go wrong only in `Show`.
  const bool filled = fill != AdFill::None;
  Report([this, kind, filled] { EventsOf(kind).loaded.Raise(filled, InfoOf(kind)); });
}

bool HouseAdNetwork::IsReady(sdk::FullscreenAd kind, const sdk::AdPlacement& placement) const {
  // Recorded although the method is const; `Show` records too, so an ad that is asked about and
  // then shown leaves two entries.
  placementsAsked.push_back(placement);
  return fill != AdFill::None;
}

void HouseAdNetwork::Show(sdk::FullscreenAd kind, const sdk::AdPlacement& placement) {
  placementsAsked.push_back(placement);
  const sdk::AdInfo info = InfoOf(kind);
  // Neither a display nor a failure is reported, so the caller is left waiting.
  if (fill == AdFill::Hang) return;
  // A second card is refused while one is up, and the first stays untouched.
  if (fill != AdFill::Fill || card) {
    Report([this, kind, info] { EventsOf(kind).failedToDisplay.Raise(info); });
    return;
  }
  // Set now, not in the report, so that another `Show` before the next tick already finds the card
  // up.
  card = kind;
  cardPlacement = placement.name;
  cardSeconds = 0;
  Report([this, kind, info] {
    if (pauseApp) pauseApp(true);
    EventsOf(kind).displayed.Raise(info);
    EventsOf(kind).revenuePaid.Raise(RevenueOf(info));
  });
}

void HouseAdNetwork::CloseCard() {
  if (!card) return;
  const sdk::FullscreenAd kind = *card;
  // Decided at the moment of closing. Kinds other than `Rewarded` count as earned, but only the
  // rewarded branch below reads the value.
  const bool earned = kind != sdk::FullscreenAd::Rewarded || cardSeconds >= kRewardedSeconds;
  // Copied for the report, since a new card may overwrite `cardPlacement` before the next tick.
  const std::string placement = cardPlacement;
  card.reset();
  Report([this, kind, earned, placement] {
    // The game hears that it is back before it hears how the ad ended.
    if (pauseApp) pauseApp(false);
    const sdk::AdInfo info = InfoOf(kind);
    // `hidden` comes last for each kind, after the game has heard whether the ad was completed or
    // skipped.
    switch (kind) {
      case sdk::FullscreenAd::Interstitial:
        interstitialCompleted.Raise(info.network, placement);
        interstitial.hidden.Raise(info);
        break;
      case sdk::FullscreenAd::Rewarded:
        if (earned) {
          rewarded.rewardReceived.Raise(info);
          rewardedCompleted.Raise(info.network, placement);
        } else {
          rewardedSkipped.Raise(info.network, placement);
        }
        rewarded.hidden.Raise(info);
        break;
      case sdk::FullscreenAd::AppOpen:
        appOpen.hidden.Raise(info);
        break;
    }
  });
}

void HouseAdNetwork::ShowBanner(sdk::BannerPosition position, sdk::BannerSize size) {
  const sdk::AdInfo info{"house-banner", kNetwork};
  // Here `Hang` and `Fail` count as a failed load, unlike in `Load`. A banner that is already up
  // stays up.
  if (fill != AdFill::Fill) {
    Report([this, info] { banner.loaded.Raise(false, info); });
    return;
  }
  bannerUp = true;
  Report([this, info] {
    banner.loaded.Raise(true, info);
    banner.displayed.Raise(info);
    banner.revenuePaid.Raise(RevenueOf(info));
  });
}

void HouseAdNetwork::HideBanner() {
  if (!bannerUp) return;
  bannerUp = false;
  Report([this] { banner.hidden.Raise({"house-banner", kNetwork}); });
}

// The smaller ratio, so the whole canvas fits: a screen of 540 by 1200 gives 0.5 and 0.625, and
// 0.5 is used.
float HouseAdNetwork::Scale() const { return std::min(screen.x / kCanvas.x, screen.y / kCanvas.y); }

glm::vec4 HouseAdNetwork::BannerRect() const {
  const float height = kBannerHeight * Scale();
  return {0, screen.y - height, screen.x, height};
}

glm::vec4 HouseAdNetwork::CardRect() const { return {0, 0, screen.x, screen.y}; }

// On a screen of 1080 by 1920 the button starts at x 908 (1080 - 40 - 132) and y 40.
glm::vec4 HouseAdNetwork::CloseRect() const {
  const float scale = Scale();
  const float size = kCloseSize * scale;
  return {screen.x - (kCloseMargin * scale) - size, kCloseMargin * scale, size, size};
}

std::vector<HouseAdNetwork::Control> HouseAdNetwork::Controls() const {
  if (!card) return {};
  return {{kCloseControl, CloseRect()}};
}

bool HouseAdNetwork::Press(glm::vec2 at) {
  // The card covers the screen, so it takes each press, even one over the banner. A press beside
  // the close button counts as a click and leaves the card up.
  if (card) {
    if (Inside(CloseRect(), at)) {
      CloseCard();
    } else {
      const sdk::FullscreenAd kind = *card;
      Report([this, kind] { EventsOf(kind).clicked.Raise(InfoOf(kind)); });
    }
    return true;
  }
  if (bannerUp && Inside(BannerRect(), at)) {
    Report([this] { banner.clicked.Raise({"house-banner", kNetwork}); });
    return true;
  }
  return false;
}

// ---- the audio logo -----------------------------------------------------------------

void HouseAudioAds::Initialize(const std::string& appKey) {
  if (ready) return;
  reports.emplace_back([this] {
    // Set before the events are raised, so a listener that asks for an ad at once gets the new
    // answer.
    ready = true;
    initialized.Raise();
    availabilityChanged.Raise(IsAdAvailable());
  });
}

bool HouseAudioAds::IsAdAvailable() const { return ready && !playing && network.Fill() != AdFill::None; }

// `playing` changes at once, so a second call before the tick does nothing. With `Fail` the game
// hears `closed` without `shown`; with `Hang` it hears nothing.
void HouseAudioAds::ShowAd() {
  if (!IsAdAvailable()) return;
  switch (network.Fill()) {
    case AdFill::Fill:
      playing = true;
      playedSeconds = 0;
      reports.emplace_back([this] {
        shown.Raise();
        impression.Raise(HouseImpression());
      });
      break;
    case AdFill::Fail:
      reports.emplace_back([this] { closed.Raise(); });
      break;
    case AdFill::None:
    case AdFill::Hang:
      break;
  }
}

void HouseAudioAds::CloseAd() {
  if (!playing) return;
  playing = false;
  reports.emplace_back([this] { closed.Raise(); });
}

void HouseAudioAds::LinkToRect(sdk::ScreenRectSource source, sdk::LogoPosition at, sdk::LogoSizing sizing) {
  // The source is kept and asked again on each `LogoRect`, so the logo can follow an area that
  // moves.
  rect = std::move(source);
  position = at;
}

void HouseAudioAds::Tick(double seconds) {
  std::deque<std::function<void()>> due;
  due.swap(reports);
  for (auto& report : due) report();
  // A pause stops the playing time but not the reports, which have already run.
  if (!playing || paused) return;
  playedSeconds += seconds;
  // The `closed` event queued here goes out in the next tick, as the queue for this one is already
  // done.
  if (playedSeconds >= kPlaySeconds) CloseAd();
}

std::optional<glm::vec4> HouseAudioAds::LogoRect() const {
  if (!playing || !rect) return std::nullopt;
  const std::optional<glm::vec4> area = rect();
  if (!area) return std::nullopt;
  // The largest square that fits, centred across. In an area 100 wide and 300 high the side is
  // 100, and y is 0, 100 or 200 below the area's top for top, centre and bottom.
  const float side = std::min(area->z, area->w);
  const float x = area->x + (area->z - side) / 2;
  switch (position) {
    case sdk::LogoPosition::TopCentre:
      return glm::vec4(x, area->y, side, side);
    case sdk::LogoPosition::Centre:
      return glm::vec4(x, area->y + (area->w - side) / 2, side, side);
    case sdk::LogoPosition::BottomCentre:
      break;
  }
  return glm::vec4(x, area->y + area->w - side, side, side);
}

}  // namespace platform
