/*
 * Tests three pieces of UI that need time to do their work: a loading bar, a burst of flying coins
 * and an image that loads its sprite from an atlas. Each is configured through its fields,
 * started, and then watched while the fixture steps frames of 1/60 s. The frame counts matter,
 * because the checks fall before, during or after an animation or a load.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "engine/views/view.h"
#include "framework/atlas_ref_image_loader.h"
#include "framework/loading_manager.h"
#include "framework/support/ui_world.h"
#include "framework/ui/coin_fly_anim.h"
#include "framework/ui/general_gui_helper.h"

using engine::GameObject;
using Tervalo::GameFramework::AtlasRefImageLoader;
using Tervalo::GameFramework::Prefab;
using Tervalo::GameFramework::UI::CoinFlyAnim;
using Tervalo::GameFramework::UI::GeneralGuiHelper;
using Tervalo::GameFramework::UI::LoadingManager;

namespace {

using ViewsTest = framework_test::UiWorld;

TEST_F(ViewsTest, ALoadingBarClosedAtOnceStillRunsItsFullDuration) {
  engine::View& view = views->AddView("General", "Loading", [](GameObject& root) {
    engine::ui::Image& bar = engine::ui::AddImage(root, {.size = {600, 40}, .name = "bar"});
    bar.type = engine::ui::Image::Type::Filled;
    root.Add<LoadingManager>().progressBar = &bar;
  });
  Step();
  int closed = 0;
  GeneralGuiHelper::ShowLoadingView();
  // The close is requested before the bar has had a single frame. It is remembered, and the
  // callback waits until the bar has run its course.
  LoadingManager::Instance()->CloseUILoading([&closed] { ++closed; });
  Settle();  // half a second
  EXPECT_TRUE(view.IsVisible());
  // 30 frames are 0.5 s of the two-second run, so progress is about 0.25.
  EXPECT_GT(LoadingManager::Instance()->Progress(), 0.2f);
  // With the 30 frames before, 160 frames or about 2.67 s have passed, which leaves some 0.67 s
  // for the hide.
  Step(130);  // past the two seconds, and the hide
  EXPECT_TRUE(view.IsHidden());
  EXPECT_EQ(closed, 1);
}

TEST_F(ViewsTest, ACoinBurstCompletesOncePerBurstAndNothingPlaysBeforeTheCoinsAreMade) {
  GameObject& canvas = engine::ui::AddCanvas(world, {.name = "hud"});
  engine::ui::RectTransform& counter = engine::ui::AddRect(canvas, "gold", {300, 800}, {100, 100});
  GameObject& burstAt = engine::ui::AddRect(canvas, "burst", {0, 0}, {100, 100}).Owner();
  auto& burst = burstAt.Add<CoinFlyAnim>();
  burst.target = &counter.Owner();
  burst.totalCoin = 4;
  burst.prefabCoin = {"coin", [](GameObject& coin) {
                        coin.Add<engine::ui::RectTransform>().SetSize({60, 60});
                        coin.Add<engine::ui::Image>().colour.a = 0;
                      }};
  int completions = 0;
  burst.onAnimComplete = [&completions] { ++completions; };

  // There are no coins yet, so the call does nothing and does not report completion either. Code
  // that waits for onAnimComplete must call CreatCoins first.
  burst.PlayEffectCoin();
  Step(120);
  EXPECT_EQ(completions, 0);

  burst.CreatCoins();
  ASSERT_EQ(burst.Coins().size(), 4u);
  // Coins are made inactive and stay so until a burst is played, which switches the first one on
  // within three frames.
  EXPECT_FALSE(burst.Coins()[0]->ActiveSelf());
  burst.PlayEffectCoin();
  Step(3);
  EXPECT_TRUE(burst.Coins()[0]->ActiveSelf());
  Step(120);
  // One call for the four coins together, not one for each.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(burst.IsDone());
}

TEST_F(ViewsTest, AnAtlasImageTurnsOpaqueUnlessItKeepsItsAlpha) {
  for (bool resetAlpha : {true, false}) {
    SCOPED_TRACE(resetAlpha);
    GameObject& icon = engine::ui::AddCanvas(world, {.name = "icons"}).CreateChild("icon");
    auto& image = icon.Add<engine::ui::Image>();
    // A grey, fully transparent start shows what the loader overwrites: red, green and blue become
    // 1 in both passes, while alpha becomes 1 only with shouldResetAlpha.
    image.colour = {0.2f, 0.2f, 0.2f, 0.0f};
    auto& loader = icon.Add<AtlasRefImageLoader>();
    loader.spriteAtlas = "ui/coin";
    loader.shouldResetAlpha = resetAlpha;
    Step(3);
    ASSERT_TRUE(loader.LoadDone());
    EXPECT_NE(image.sprite.image, 0u);
    EXPECT_EQ(image.colour, glm::vec4(1, 1, 1, resetAlpha ? 1 : 0));
  }
}

TEST_F(ViewsTest, AnAtlasImageDestroyedBeforeItsSpriteArrivesIsLeftClear) {
  GameObject& icon = engine::ui::AddCanvas(world, {.name = "icons"}).CreateChild("icon");
  auto& image = icon.Add<engine::ui::Image>();
  auto& loader = icon.Add<AtlasRefImageLoader>();
  loader.spriteAtlas = "ui/coin";
  Step();  // the load has started
  // Removes only the loader; the image stays on the icon, so it can be checked after the time in
  // which the sprite would have arrived.
  loader.DestroySelf();
  Step(3);
  EXPECT_EQ(image.sprite.image, 0u);
  EXPECT_EQ(image.colour, glm::vec4(0));
}

}  // namespace
