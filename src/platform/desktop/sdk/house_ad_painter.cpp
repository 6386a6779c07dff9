/*
 * Turns the ad network's current state into quads, back to front: the banner, the audio logo, then
 * the card over both. `Paint` borrows the target list and the network's scale for one call, and
 * the drawing helpers at the end rely on both. Layout constants are canvas units and become pixels
 * when multiplied by that scale; rectangles hold x, y, width and height, with y growing downward.
 * Text is turned into a picture once for each key and reused in later frames, until a frame passes
 * without drawing it.
 */
#include "platform/desktop/sdk/house_ad_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/skin.h"
#include "engine/ui/text_raster.h"
#include "platform/desktop/sdk/house_ads.h"

namespace platform {

namespace ui = engine::ui;

namespace {

// The card's layout, in canvas units from the screen's centre.
constexpr glm::vec2 kPanelSize{900, 1180};
constexpr float kPanelRise = 40;  // the panel sits a little above the centre
constexpr glm::vec2 kRibbonSize{780, 176};
constexpr float kIconSize = 190;
constexpr float kIconGap = 70;
constexpr float kIconBob = 14;  // how far the icons bob, canvas units
constexpr glm::vec2 kBarSize{640, 56};
constexpr glm::vec2 kPlaySize{500, 170};
constexpr glm::vec2 kTagSize{150, 96};
constexpr float kMargin = 40;

// The scene behind the card: a summer sky over a meadow.
constexpr glm::vec4 kSkyTop{0.34f, 0.66f, 0.96f, 1};
constexpr glm::vec4 kSkyLow{0.62f, 0.85f, 1.0f, 1};
constexpr glm::vec4 kMeadowTop{0.45f, 0.80f, 0.33f, 1};
constexpr glm::vec4 kMeadowLow{0.27f, 0.60f, 0.22f, 1};
constexpr float kHorizon = 0.62f;  // of the screen's height
constexpr int kDriftingCoins = 7;
constexpr float kCoinRise = 90;  // canvas units a second
constexpr glm::vec4 kDrifting{1, 1, 1, 0.55f};
constexpr glm::vec4 kBannerTop{0.25f, 0.42f, 0.86f, 1};
constexpr glm::vec4 kBannerLow{0.16f, 0.27f, 0.66f, 1};
constexpr glm::vec4 kBannerEdge{0x26 / 255.0f, 0x1A / 255.0f, 0x33 / 255.0f, 1};

const ui::TextStyle kHeadline{
    .size = 92, .gradient = true, .gradientTop = {1.0f, 0.97f, 0.55f, 1}, .gradientBottom = {1.0f, 0.70f, 0.15f, 1}};
const ui::TextStyle kRibbonText{.size = 80, .wrap = false};
const ui::TextStyle kBody{.size = 54, .colour = ui::kInk, .outline = 0, .lip = 0};
const ui::TextStyle kNote{.size = 50, .outline = 0.1f, .lip = 0.05f, .wrap = false};
const ui::TextStyle kTag{.size = 48, .colour = {1, 1, 1, 1}, .outline = 0.12f, .lip = 0.04f, .wrap = false};
const ui::TextStyle kBannerText{.size = 52, .outline = 0.12f, .lip = 0.05f, .align = {0.0f, 0.5f}, .wrap = false};

glm::vec4 Centred(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, size}; }

}  // namespace

HouseAdPainter::HouseAdPainter(engine::Assets& assets, ui::FontLibrary& fonts) : assets(assets), fonts(fonts) {}

// The pictures live in the image store, so `assets` has to outlive the painter.
HouseAdPainter::~HouseAdPainter() {
  for (auto& [key, picture] : texts)
    if (picture.image) assets.Images().Remove(picture.image);
}

void HouseAdPainter::Paint(const HouseAdNetwork& ads, engine::DrawList2D& target) {
  // `Quad` writes through this pointer, so the helpers may run only between here and the reset at
  // the end.
  list = &target;
  scale = ads.Scale();
  // Each mark is cleared first and set again by `Text` when it draws; what stays unmarked is
  // dropped below.
  for (auto& [key, picture] : texts) picture.used = false;
  if (ads.BannerUp()) PaintBanner(ads);
  PaintAudioLogo(ads);
  if (ads.Card()) PaintCard(ads);
  // Texts no longer on screen give their pictures back.
  for (auto it = texts.begin(); it != texts.end();) {
    if (it->second.used) {
      ++it;
      continue;
    }
    if (it->second.image) assets.Images().Remove(it->second.image);
    // Erasing invalidates `it`, so the loop goes on from the iterator that `erase` returns.
    it = texts.erase(it);
  }
  list = nullptr;
}

// ---- the three pictures ---------------------------------------------------------------------

void HouseAdPainter::PaintBanner(const HouseAdNetwork& ads) {
  const glm::vec4 strip = ads.BannerRect();
  // At least two pixels, so that the edge stays visible in a small window.
  const float edge = std::max(2.0f, 6 * scale);
  Fill({strip.x, strip.y, strip.z, edge}, kBannerEdge);
  Gradient({strip.x, strip.y + edge, strip.z, strip.w - edge}, kBannerTop, kBannerLow);
  const float pad = 24 * scale;
  const float coin = strip.w - edge - 2 * pad;
  // The coin turns slowly: its width swings as if it spun on its axis.
  const float turn = std::abs(static_cast<float>(std::cos(ads.Clock() * 1.6)));
  // `turn` lies between 0 and 1, so the width runs from 35% to 100% of the height and the coin
  // never vanishes edge-on. Half of the lost width is added to x below, which keeps the coin
  // centred.
  const float coinWidth = coin * (0.35f + 0.65f * turn);
  Sprite(ui::skin::kCoin, {strip.x + pad + (coin - coinWidth) / 2, strip.y + edge + pad, coinWidth, coin});
  const glm::vec2 play = glm::vec2(260, 110) * scale;
  const glm::vec4 button{strip.x + strip.z - pad - play.x, strip.y + edge + (strip.w - edge - play.y) / 2, play};
  Sprite(ui::skin::kGreen.sprite, button);
  Text("PLAY", ui::text::kButton, {button.x, button.y, button.z, button.w - 16 * scale});
  // Measured from the coin's full width, not its swinging one, so the text stays still while the
  // coin turns.
  const float textLeft = strip.x + 2 * pad + coin;
  Text("QUORBEL  Merge heroes, win battles!", kBannerText,
       {textLeft, strip.y + edge, button.x - pad - textLeft, strip.w - edge});
}

void HouseAdPainter::PaintAudioLogo(const HouseAdNetwork& ads) {
  // The cast only serves to call `Audio()` on a const network; the result is held as const, so the
  // painter just reads it.
  const HouseAudioAds& audio = const_cast<HouseAdNetwork&>(ads).Audio();
  const auto logo = audio.LogoRect();
  // No rectangle means that nothing is playing or that the game has no area for the logo at the
  // moment.
  if (!logo) return;
  const glm::vec2 centre = glm::vec2(logo->x, logo->y) + glm::vec2(logo->z, logo->w) * 0.5f;
  // `LogoRect` returns a square, so its width is enough.
  const float side = logo->z;
  // A ring goes out from the logo once a second, as the sound plays.
  const float wave = static_cast<float>(std::fmod(audio.PlayedSeconds(), 1.0));
  // As `wave` goes from 0 to 1 the ring grows to one and a half times the logo and fades out: half
  // way through a second it is 1.25 times as wide, at an opacity of 0.25. It is drawn first, so
  // the logo covers its middle.
  Sprite(ui::skin::kRoundRed, Centred(centre, glm::vec2(side * (1 + 0.5f * wave))), {1, 1, 1, 0.5f * (1 - wave)});
  // Two beats a second, each five percent up and down.
  const float beat = 1 + 0.05f * static_cast<float>(std::sin(audio.PlayedSeconds() * 2 * M_PI * 2));
  Sprite(ui::skin::kRoundRed, Centred(centre, glm::vec2(side * beat)));
  Sprite(ui::skin::kCoin, Centred(centre, glm::vec2(side * 0.62f * beat)));
}

void HouseAdPainter::PaintCard(const HouseAdNetwork& ads) {
  const glm::vec4 screen = ads.CardRect();
  const glm::vec2 size(screen.z, screen.w);
  const double t = ads.CardSeconds();
  const bool rewarded = ads.Card() == sdk::FullscreenAd::Rewarded;

  // The scene behind: a meadow under the sky, and coins drifting up through it.
  const float horizon = size.y * kHorizon;
  Gradient({0, 0, size.x, horizon}, kSkyTop, kSkyLow);
  Gradient({0, horizon, size.x, size.y - horizon}, kMeadowTop, kMeadowLow);
  // Everything here follows from `t` and the index, so the coins need no state of their own
  // between frames.
  for (int i = 0; i < kDriftingCoins; ++i) {
    const float across = (i + 0.5f) / kDriftingCoins;
    const float side = (70 + 25 * (i % 3)) * scale;
    // The screen's height plus one coin size beyond each end. A coin's centre starts one size
    // below the bottom and wraps one size above the top, so the jump back happens out of sight.
    const float travel = size.y + 2 * side;
    // The 0.37 staggers the coins: the seven start at 0, 0.37, 0.74, 0.11, 0.48, 0.85 and 0.22 of
    // the way, so neighbours do not rise in a row.
    const float rise = std::fmod(static_cast<float>(t) * kCoinRise * scale + i * travel * 0.37f, travel);
    const float sway = 30 * scale * static_cast<float>(std::sin(t * 1.3 + i));
    Sprite(ui::skin::kCoin, Centred({size.x * across + sway, size.y + side - rise}, glm::vec2(side)), kDrifting);
  }

  // The panel and its ribbon.
  const glm::vec2 centre = size * 0.5f - glm::vec2(0, kPanelRise * scale);
  const glm::vec4 panel = Centred(centre, kPanelSize * scale);
  Sprite(ui::skin::kPanel, panel);
  // Centred ten units below the panel's top edge, so the ribbon straddles it: of its 176 units, 78
  // stand above the edge and 98 below.
  const glm::vec4 ribbon = Centred({centre.x, panel.y + 10 * scale}, kRibbonSize * scale);
  Sprite(ui::skin::kRibbon, ribbon);
  Text("QUORBEL", kRibbonText, {ribbon.x, ribbon.y, ribbon.z, ribbon.w - 30 * scale});

  // `y` walks down the panel, and each step is the height of a piece plus the gap after it. From
  // the panel's top the headline starts at 150 units, the icons at 340, the body text at 600 and
  // the button at 860. The button ends at 1030 of 1180, so a taller piece has 150 units to grow
  // into.
  float y = panel.y + 150 * scale;
  Text("MERGE YOUR ARMY!", kHeadline, {panel.x + kMargin * scale, y, panel.z - 2 * kMargin * scale, 150 * scale});
  y += 190 * scale;

  // Three icons that bob one after the other.
  constexpr std::string_view kIcons[] = {ui::skin::kChest, ui::skin::kCards, ui::skin::kCoin};
  for (int i = 0; i < 3; ++i) {
    const float bob = kIconBob * scale * static_cast<float>(std::sin(t * 3 + i * 1.2));
    // `i - 1` is -1, 0 or 1, which puts the middle icon on the panel's centre line and the others
    // 260 units to either side.
    const float x = centre.x + (i - 1) * (kIconSize + kIconGap) * scale;
    // The inset stays still and only the icon on it bobs.
    Sprite(ui::skin::kInset, Centred({x, y + kIconSize * scale / 2}, glm::vec2(kIconSize + 30) * scale));
    Sprite(kIcons[i], Centred({x, y + kIconSize * scale / 2 - bob}, glm::vec2(kIconSize * 0.8f) * scale));
  }
  y += (kIconSize + 70) * scale;

  Text("Buy animal heroes, merge two of a kind into a stronger one, and send your army into battle!", kBody,
       {panel.x + 2 * kMargin * scale, y, panel.z - 4 * kMargin * scale, 230 * scale});
  y += 260 * scale;

  const glm::vec4 play = Centred({centre.x, y + kPlaySize.y * scale / 2}, kPlaySize * scale);
  const float press = 1 + 0.04f * static_cast<float>(std::sin(t * 4));
  // Scaled about the button's own centre, so it pulses in place; the label uses the pulsed
  // rectangle and moves along.
  const glm::vec4 pulsed = Centred({play.x + play.z / 2, play.y + play.w / 2}, glm::vec2(play.z, play.w) * press);
  Sprite(ui::skin::kGreen.sprite, pulsed);
  Text("PLAY NOW", ui::text::kButton, {pulsed.x, pulsed.y, pulsed.z, pulsed.w - 22 * scale});

  // Below the panel: how the card ends.
  const float below = panel.y + panel.w + 40 * scale;
  if (rewarded) {
    // Capped at 1, because the card stays up after the reward is earned and `t` keeps growing.
    const float done = static_cast<float>(std::min(1.0, t / HouseAdNetwork::kRewardedSeconds));
    const glm::vec4 bar = Centred({centre.x, below + kBarSize.y * scale / 2}, kBarSize * scale);
    Sprite(ui::skin::kSliderTrack, bar);
    // The fill is never narrower than it is tall, so its borders are not squeezed into a sliver.
    // With a bar of 640 by 56 units it stands at 56 until 8.75% of the time has passed, and grows
    // from there.
    if (done > 0) Sprite(ui::skin::kSliderFill, {bar.x, bar.y, std::max(bar.w, bar.z * done), bar.w});
    // Rounded up, so the note still says 1 with 0.2 seconds left. The value is used only while
    // `done` is below 1, so zero is not shown.
    const int left = static_cast<int>(std::ceil(HouseAdNetwork::kRewardedSeconds - t));
    Text(done < 1 ? fmt::format("Reward in {}", left) : std::string("Reward earned! Tap X"), kNote,
         {panel.x, bar.y + bar.w + 10 * scale, panel.z, 80 * scale});
  } else {
    Text("Tap X to go back to the game", kNote, {panel.x, below, panel.z, 80 * scale});
  }

  // The tag and the close button.
  const glm::vec4 tag{kMargin * scale, kMargin * scale, kTagSize.x * scale, kTagSize.y * scale};
  Sprite(ui::skin::kGrey.sprite, tag);
  Text("AD", kTag, {tag.x, tag.y, tag.z, tag.w - 14 * scale});
  const glm::vec4 close = ads.CloseRect();
  // The same limit that `CloseCard` uses to decide on the reward; if the two differed, the card
  // would promise what closing it does not give.
  const bool earned = !rewarded || t >= HouseAdNetwork::kRewardedSeconds;
  // Until the reward is earned the button is dimmed and still, yet it takes presses, and closing
  // then skips the reward. The beat changes only the drawing: the area that answers a press stays
  // `CloseRect`.
  const float beckon = earned ? 1 + 0.06f * static_cast<float>(std::sin(t * 6)) : 1;
  const glm::vec2 middle = glm::vec2(close.x, close.y) + glm::vec2(close.z, close.w) * 0.5f;
  Sprite(ui::skin::kRoundRed, Centred(middle, glm::vec2(close.z, close.w) * beckon),
         earned ? glm::vec4(1) : glm::vec4(1, 1, 1, 0.7f));
  Sprite(ui::skin::kClose, Centred(middle, glm::vec2(close.z, close.w) * 0.6f * beckon));
}

// ---- pieces ---------------------------------------------------------------------------------------

void HouseAdPainter::Quad(glm::vec4 rect, const glm::vec4 (&colours)[4], engine::ImageId image, glm::vec4 uv) {
  engine::Quad2D quad;
  quad.corners[0] = {rect.x, rect.y};
  quad.corners[1] = {rect.x + rect.z, rect.y};
  quad.corners[2] = {rect.x + rect.z, rect.y + rect.w};
  quad.corners[3] = {rect.x, rect.y + rect.w};
  quad.uv[0] = {uv.x, uv.y};
  quad.uv[1] = {uv.z, uv.y};
  quad.uv[2] = {uv.z, uv.w};
  quad.uv[3] = {uv.x, uv.w};
  for (int i = 0; i < 4; ++i) quad.colour[i] = colours[i];
  quad.image = image;
  list->quads.push_back(quad);
}

void HouseAdPainter::Fill(glm::vec4 rect, glm::vec4 colour) { Quad(rect, {colour, colour, colour, colour}); }

void HouseAdPainter::Gradient(glm::vec4 rect, glm::vec4 top, glm::vec4 bottom) {
  Quad(rect, {top, top, bottom, bottom});
}

void HouseAdPainter::Sprite(std::string_view address, glm::vec4 rect, glm::vec4 colour) {
  const engine::Sprite* sprite = assets.SpriteNow(address);
  if (!sprite) {
    // Without its sprite a piece still shows as a plain rectangle in the tint colour, so the
    // layout holds.
    Fill(rect, colour);
    return;
  }
  const glm::vec4 colours[4] = {colour, colour, colour, colour};
  if (sprite->border == glm::vec4(0.0f)) {
    Quad(rect, colours, sprite->image, sprite->uv);
    return;
  }
  // Nine slices: the borders keep their size (shrunk evenly when the rectangle
  // is smaller than two of them), the middle stretches.
  glm::vec4 border = sprite->border * scale;
  // The drawn borders may not overlap: two of 20 pixels in a rectangle 30 wide get a factor of
  // 0.75 and shrink to 15 each. The inner `max` avoids dividing by zero when an axis has no
  // borders.
  const float fitX = std::min(1.0f, rect.z / std::max(1.0f, border.x + border.z));
  const float fitY = std::min(1.0f, rect.w / std::max(1.0f, border.y + border.w));
  border *= glm::vec4(fitX, fitY, fitX, fitY);
  // Taken from the unscaled border as a share of the sprite's size, so a border drawn smaller
  // still shows its whole piece of the picture. The share is then applied to the sprite's own
  // span, which may be just a part of the image.
  const glm::vec4 uvBorder = sprite->border / glm::vec4(sprite->size.x, sprite->size.y, sprite->size.x, sprite->size.y);
  const glm::vec4 uv = sprite->uv;
  const float uSpan = uv.z - uv.x, vSpan = uv.w - uv.y;
  // Cut on whole pixels, so that no seam shows between the slices.
  const float xs[4] = {std::round(rect.x), std::round(rect.x + border.x), std::round(rect.x + rect.z - border.z),
                       std::round(rect.x + rect.z)};
  const float ys[4] = {std::round(rect.y), std::round(rect.y + border.y), std::round(rect.y + rect.w - border.w),
                       std::round(rect.y + rect.w)};
  const float us[4] = {uv.x, uv.x + uvBorder.x * uSpan, uv.z - uvBorder.z * uSpan, uv.z};
  const float vs[4] = {uv.y, uv.y + uvBorder.y * vSpan, uv.w - uvBorder.w * vSpan, uv.w};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const glm::vec4 cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // A cell is empty when its border is zero or when two cuts round to the same pixel.
      if (cell.z <= 0 || cell.w <= 0) continue;
      Quad(cell, colours, sprite->image, {us[col], vs[row], us[col + 1], vs[row + 1]});
    }
}

void HouseAdPainter::Text(std::string_view text, const ui::TextStyle& style, glm::vec4 box) {
  // The key holds the text's size but no other part of the style, so two styles that draw the same
  // words in the same box need different sizes to get separate pictures. Box sides are cut to
  // whole pixels and the scale to thousandths, so smaller changes reuse the picture.
  const std::tuple<std::string_view, float, int, int, int> probe{
      text, style.size, static_cast<int>(box.z), static_cast<int>(box.w), static_cast<int>(scale * 1000)};
  auto found = texts.find(probe);
  if (found == texts.end()) found = texts.emplace(TextKey(probe), TextPicture{}).first;
  TextPicture& picture = found->second;
  // A text without pixels keeps image 0 but gets a size of at least 1 by 1 below, so it is not
  // laid out again in each frame.
  if (!picture.image && picture.size == glm::vec2(0.0f)) {
    const auto spans = ui::ParseRichText(text, style);
    const auto layout = ui::FitText(spans, style, fonts, scale, {box.z, box.w}, [](int) { return 1.0f; });
    ui::TextPicture raster = ui::RasteriseText(layout, style, fonts, scale);
    // The sizes are read before the image is moved into the store further down.
    picture.size = {std::max(1, raster.image.width), std::max(1, raster.image.height)};
    picture.origin = raster.blockOrigin;
    picture.block = layout.size;
    if (raster.image.width > 0) picture.image = assets.Images().Add(std::move(raster.image));
  }
  picture.used = true;
  if (!picture.image) return;
  // Placed by the style's alignment (y counts up from the bottom), on whole pixels.
  const glm::vec2 topLeft = glm::round(glm::vec2(box.x + (box.z - picture.block.x) * style.align.x,
                                                 box.y + (box.w - picture.block.y) * (1 - style.align.y)));
  const glm::vec4 white(1.0f);
  // `origin` is where the text block begins inside its picture, so stepping back by it puts the
  // block, not the picture's edge, at `topLeft`. White leaves the picture's colours as they are.
  Quad({topLeft - picture.origin, picture.size}, {white, white, white, white}, picture.image);
}

}  // namespace platform
