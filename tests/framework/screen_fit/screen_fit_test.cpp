/*
 * Checks that the UI scaler picks width or height matching from the screen's shape and the device
 * model, and that a drag turns a model.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/screen_fit/auto_adjust_ui_scaler.h"
#include "framework/screen_fit/rotate_view.h"

namespace {

TEST(AutoAdjustUIScaler, MatchesHeightOnScreensWiderThanTheReferenceAndOnTablets) {
  struct Case {
    glm::ivec2 screen;
    const char* model;
    float match;
  };
  // The shape is width / height. 1536 / 2048 = 0.75 is wider than the reference 0.5625 and matches
  // height; the iPad row is narrower, at 0.4615, and gets 1 by its model name alone.
  const Case cases[] = {
      {{1080, 2340}, "Pixel 7", 0.0f},  // 0.4615 against 0.5625: width
      {{1080, 1920}, "Pixel 7", 0.0f},  // the same shape: width
      {{1536, 2048}, "Pixel Tablet", 1.0f},
      {{1080, 2340}, "iPad13,4", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    engine::World world;
    world.input.SetScreenSize(c.screen);
    auto& canvas = world.CreateObject("canvas");
    auto& scaler = canvas.Add<engine::ui::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    auto& fit = canvas.Add<AutoAdjustUIScaler>();
    fit.deviceModel = c.model;
    // The scaler is adjusted during the step, so screen, reference and model must be set before
    // it.
    world.Step(1 / 60.0f);
    EXPECT_FLOAT_EQ(fit.constantAspectRatio, 0.5625f);
    EXPECT_EQ(scaler.mode, engine::ui::CanvasScaler::Mode::MatchWidthOrHeight);
    EXPECT_EQ(scaler.match, c.match);
  }
}

TEST(RotateView, DraggingRightLowersTheYawByADegreeAPixel) {
  engine::World world;
  auto& model = world.CreateObject("model").Add<RotateView>();
  model.transform().SetLocalEulerAngles({0, 30, 0});
  engine::PointerEvent e;
  e.position = {200, 500};
  model.OnPointerDown(e);
  e.position = {290, 480};
  model.OnDrag(e);
  // From x 200 to 290 is 90 pixels, so 30 - 90 = -60; the 20 pixels of vertical movement leave the
  // yaw alone.
  EXPECT_NEAR(model.transform().LocalEulerAngles().y, -60.0f, 1e-3);
}

}  // namespace
