/*
 * Checks the table that turns a screen's shape into a reference resolution, with separate answers
 * for Android and iOS, on and around the limits where float rounding decides.
 */
#include "framework/screen_fit/aspect_ratio_helper.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(AspectRatioHelper, ReferenceResolutionByAspectRatio) {
  struct Case {
    glm::ivec2 screen;
    glm::vec2 android;
    glm::vec2 ios;
  };
  // r is height / width. 1870 / 1000 just reaches the tall row, while 2019 / 1080 = 1.8694 falls
  // short of 1.87 and gets 1080 x 1920.
  const Case cases[] = {
      {{1080, 2340}, {1080, 2340}, {1125, 2436}},  // r 2.167
      {{1000, 1870}, {1080, 2340}, {1125, 2436}},  // r is 1.87f, at the boundary
      {{1080, 2019}, {1080, 1920}, {1080, 1920}},  // r 1.869
      {{1080, 1920}, {1080, 1920}, {1080, 1920}},  // r 1.778
      {{768, 1280}, {768, 1280}, {768, 1280}},     // r 1.667
      {{800, 1280}, {768, 1280}, {768, 1280}},     // r is 1.6f, just above the double 1.6
      {{640, 960}, {640, 960}, {640, 960}},        // r 1.5
      {{1536, 2048}, {768, 1024}, {1536, 2048}},   // r 1.333
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    EXPECT_EQ(AspectRatioHelper::ReferenceResolutionAndroid(c.screen), c.android);
    EXPECT_EQ(AspectRatioHelper::ReferenceResolutionIOS(c.screen), c.ios);
  }
}

TEST(AspectRatioHelper, TheSixteenTenthsRowCatchesRatiosJustBelowIt) {
  // nextafter gives the largest float below 1.6f: a shortfall of one float step counts as equal,
  // one of 0.01 does not.
  EXPECT_TRUE(AspectRatioHelper::Approximately(std::nextafter(1.6f, 0.0f), 1.6f));
  EXPECT_FALSE(AspectRatioHelper::Approximately(1.59f, 1.6f));
}

}  // namespace
