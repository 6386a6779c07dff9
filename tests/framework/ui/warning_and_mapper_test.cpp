/*
 * Steps a UI world frame by frame and checks two helpers that live on a canvas. One shows a
 * message by driving the alpha of a canvas group; the other turns viewport, screen and UI world
 * points into positions measured from the canvas centre. The mapper tests set canvasRect and step
 * once before any mapping, because the results depend on the laid-out area.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "framework/support/ui_world.h"
#include "framework/ui/position_mapper.h"
#include "framework/ui/warning.h"

namespace {

using HudTest = framework_test::UiWorld;

float AlphaOf(const Warning& warning) { return warning.Get<engine::ui::CanvasGroup>()->alpha; }

TEST_F(HudTest, AWarningShowsItsTextThenFadesAndATriggerStartsItAgain) {
  engine::GameObject& canvas = engine::ui::AddCanvas(world, {.name = "hud"});
  engine::GameObject& line = engine::ui::AddRect(canvas, "warning", {0, 0}, {900, 120}).Owner();
  auto& warning = line.Add<Warning>();
  warning.content = &engine::ui::AddLabel(line, {});
  EXPECT_EQ(AlphaOf(warning), 0.0f);

  warning.Trigger("Not enough gold");
  // Steps run at 60 a second: these 30 are 0.5 s, and the 60 below bring the total to 1.5 s.
  Step(30);
  EXPECT_EQ(warning.content->text, "Not enough gold");
  EXPECT_EQ(AlphaOf(warning), 1.0f);
  Step(60);  // 1.5 s: fading
  // Triggered in mid-fade: if the first fade kept running, the alpha checked half a second later
  // would be below 1.
  warning.Trigger("Your board is full");
  Step(30);
  EXPECT_EQ(warning.content->text, "Your board is full");
  EXPECT_EQ(AlphaOf(warning), 1.0f);
  Step(150);
  EXPECT_EQ(AlphaOf(warning), 0.0f);
  EXPECT_FALSE(warning.IsShowing());
}

TEST_F(HudTest, CanvasPositionsAreRelativeToTheCanvasCentre) {
  engine::GameObject& canvasObject = engine::ui::AddCanvas(world, {.name = "hud"});
  auto& mapper = canvasObject.Add<PositionMapper>();
  mapper.canvasRect = canvasObject.Get<engine::ui::Canvas>();
  Step();  // lays the canvas out
  const glm::vec2 size = mapper.canvasRect->Area().size;
  EXPECT_EQ(mapper.ViewportPointToCanvasPosition(0.5f, 0.5f), glm::vec3(0));
  // Viewport y grows upwards, so (1, 0) is the bottom right corner: plus half the width, minus
  // half the height.
  EXPECT_EQ(mapper.ViewportPointToCanvasPosition(1, 0), glm::vec3(size.x / 2, -size.y / 2, 0));
  EXPECT_EQ(mapper.WorldUIToCanvasPositon({size.x, size.y, 0}), glm::vec3(size.x / 2, size.y / 2, 0));
  const glm::vec3 screenCentre(270, 480, 0);  // pixels from the top left of the 540 x 960 screen
  EXPECT_NEAR(glm::length(mapper.WorldUIToCanvasPositon(mapper.ScreenToUIWorldPosition(screenCentre))), 0.0f, 1e-3);
}

}  // namespace

namespace {

// A banner along the bottom: the canvas keeps clear of it, and a point of the
// world still lands on the canvas where it shows on the screen.
TEST_F(HudTest, ACanvasKeptClearOfABannerMapsTheWholeScreen) {
  constexpr float kBanner = 75;  // pixels of a 540 x 960 screen
  ui.screenInset = {0, 0, 0, kBanner};
  engine::GameObject& canvasObject = engine::ui::AddCanvas(world, {.name = "hud"});
  auto& mapper = canvasObject.Add<PositionMapper>();
  mapper.canvasRect = canvasObject.Get<engine::ui::Canvas>();
  Step();
  const engine::ui::Canvas& canvas = *mapper.canvasRect;
  EXPECT_NEAR(canvas.Area().min.y * canvas.Scale(), kBanner, 1e-3);
  for (const glm::vec2 pixel : {glm::vec2(270, 480), glm::vec2(40, 900), glm::vec2(500, 10)}) {
    SCOPED_TRACE(pixel.x);
    // Pixels count down from the top and the viewport counts up, hence the flip: pixel (40, 900)
    // has viewport y 1 - 900 / 960 = 0.0625. It is 60 pixels above the bottom edge, so it lies
    // inside the banner and outside the canvas area.
    const glm::vec2 viewport(pixel.x / 540, 1 - pixel.y / 960);
    const glm::vec3 mapped = mapper.ViewportPointToCanvasPosition(viewport.x, viewport.y);
    const glm::vec2 centre = canvas.Area().min + canvas.Area().size * 0.5f;
    EXPECT_NEAR(glm::distance(glm::vec2(mapped) + centre, canvas.FromScreen(pixel)), 0.0f, 1e-3);
  }
}

}  // namespace
