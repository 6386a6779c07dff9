// The house network's pictures: the card covers the screen with its close
// button where a press closes it, and the banner keeps to its strip. Drawn
// through the game's renderer where there is GL; with QUORBEL_SHOTS set to a
// folder, the pictures are also written there.
#include "platform/desktop/sdk/house_ad_painter.h"

#include <cstdlib>
#include <set>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include "engine/assets/assets.h"
#include "engine/render/headless_gl.h"
#include "engine/render/renderer.h"
#include "engine/ui/font_library.h"
#include "engine/ui/skin.h"
#include "platform/desktop/sdk/house_ads.h"
#include "services/support/ppm.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

/// Keeps the GL drivers that a context has loaded in memory to the end, so that
/// the leak checker can name what they keep.
void PinGlDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* driver : {"_dri.so", "libEGL_mesa.so", "libglapi.so", "libLLVM"})
          if (name.find(driver) != std::string::npos)
            (void)dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

class HousePictures : public testing::Test {
 protected:
  HousePictures()
      : assets(engine::Assets::DefaultRoot(), images),
        fonts(engine::ui::FontLibrary::Find(engine::Assets::DefaultRoot())) {
    EXPECT_TRUE(assets.LoadCatalogue());
    ads.SetScreenSize(kScreen);
    ads.Tick(0);
  }
  engine::DrawList2D Paint() {
    engine::DrawList2D list;
    painter.Paint(ads, list);
    return list;
  }
  /// The picture on a magenta screen, or nullopt without GL; written out when
  /// QUORBEL_SHOTS names a folder.
  std::optional<engine::Image> Shoot(const engine::DrawList2D& list, const std::string& name) {
    if (!renderer) {
      std::string error;
      gl = engine::HeadlessGl::Create(&error);
      PinGlDrivers();
      if (gl) renderer = engine::Renderer::Create(images, &error);
      if (!renderer) return std::nullopt;
      renderer->background = kMagenta;
    }
    engine::Image picture = renderer->DrawToImage(nullptr, list, kScreen);
    if (const char* folder = std::getenv("QUORBEL_SHOTS"))
      services_test::WritePpm(picture, std::string(folder) + "/" + name);
    return picture;
  }
  static bool ShowsMagenta(const engine::Image& picture) {
    for (size_t i = 0; i < picture.rgba.size(); i += 4)
      if (picture.rgba[i] == 255 && picture.rgba[i + 1] == 0 && picture.rgba[i + 2] == 255) return true;
    return false;
  }
  static constexpr glm::vec4 kMagenta{1, 0, 1, 1};
  bool Covered(const engine::DrawList2D& list, glm::vec4 rect, engine::ImageId image) {
    for (const auto& quad : list.quads)
      if (quad.image == image && quad.corners[0].x <= rect.x + 1 && quad.corners[0].y <= rect.y + 1 &&
          quad.corners[2].x >= rect.x + rect.z - 1 && quad.corners[2].y >= rect.y + rect.w - 1)
        return true;
    return false;
  }

  engine::ImageStore images;
  std::unique_ptr<engine::HeadlessGl> gl;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Assets assets;
  engine::ui::FontLibrary fonts;
  platform::HouseAdNetwork ads;
  platform::HouseAdPainter painter{assets, fonts};
};

TEST_F(HousePictures, TheCardFillsTheScreenWithItsCloseButtonOnTop) {
  ASSERT_TRUE(fonts.Loaded());
  ads.Show(platform::sdk::FullscreenAd::Rewarded, platform::sdk::AdPlacement::Default());
  ads.Tick(1.2);
  const engine::DrawList2D list = Paint();
  if (auto picture = Shoot(list, "rewarded_card.ppm"))
    EXPECT_FALSE(ShowsMagenta(*picture));  // nothing of the game shows through
  const engine::Sprite* round = assets.SpriteNow(engine::ui::skin::kRoundRed);
  ASSERT_TRUE(round);
  EXPECT_TRUE(Covered(list, ads.CloseRect(), round->image));
  // What is neither a plain colour nor a skin sprite is a text picture.
  std::set<engine::ImageId> skins;
  for (std::string_view address :
       {"ui/panel", "ui/ribbon", "ui/inset", "ui/coin", "ui/icon_chest", "ui/icon_cards", "ui/button_green",
        "ui/button_grey", "ui/slider_track", "ui/slider_fill", "ui/round_red", "ui/icon_close"})
    if (const engine::Sprite* sprite = assets.SpriteNow(address)) skins.insert(sprite->image);
  const auto texts = std::count_if(list.quads.begin(), list.quads.end(),
                                   [&](const engine::Quad2D& q) { return q.image != 0 && !skins.contains(q.image); });
  EXPECT_GE(texts, 6);  // ribbon, headline, body, button, timer, tag

  ads.CloseCard();
  ads.Tick(0);
  EXPECT_TRUE(Paint().quads.empty());
}

TEST_F(HousePictures, TheBannerKeepsToItsStrip) {
  ads.ShowBanner(platform::sdk::BannerPosition::Bottom, platform::sdk::BannerSize::Smart);
  ads.Tick(0.5);
  const engine::DrawList2D list = Paint();
  Shoot(list, "banner.ppm");
  ASSERT_FALSE(list.quads.empty());
  const glm::vec4 strip = ads.BannerRect();
  for (const auto& quad : list.quads) {
    EXPECT_GE(quad.corners[0].y, strip.y - 1);
    EXPECT_LE(quad.corners[2].y, strip.y + strip.w + 1);
  }
}

TEST_F(HousePictures, TheAudioLogoShowsWhileItPlays) {
  platform::HouseAudioAds& audio = ads.Audio();
  audio.Initialize("key");
  ads.Tick(0);
  audio.LinkToRect([] { return std::optional<glm::vec4>(glm::vec4(380, 700, 100, 130)); },
                   platform::sdk::LogoPosition::TopCentre, platform::sdk::LogoSizing::Flexible);
  EXPECT_TRUE(Paint().quads.empty());
  audio.ShowAd();
  ads.Tick(0.3);
  const engine::DrawList2D list = Paint();
  Shoot(list, "audio_logo.ppm");
  EXPECT_TRUE(Covered(list, {380, 700, 100, 100}, assets.SpriteNow(engine::ui::skin::kRoundRed)->image));
}

}  // namespace
