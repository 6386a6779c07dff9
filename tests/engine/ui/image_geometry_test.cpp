#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/image.h"

namespace engine::ui {
namespace {

float Area(const UiQuad& q) {  // of a quad that may repeat a corner, by the shoelace formula
  float twice = 0;
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = q.pos[i], b = q.pos[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(NineSlice, CornersKeepTheirSizeWhileTheMiddleStretches) {
  // A 100-unit sprite with 20-unit borders drawn into a 300 x 200 box.
  const auto quads = SlicedQuads({{0, 0}, {300, 200}}, glm::vec4(20), {100, 100}, {0, 0, 1, 1});
  ASSERT_EQ(quads.size(), 9u);
  const UiQuad& topLeft = quads[0];
  EXPECT_EQ(topLeft.pos[0], glm::vec2(0, 200));
  EXPECT_EQ(topLeft.pos[2], glm::vec2(20, 180));
  EXPECT_EQ(topLeft.uv[2], glm::vec2(0.2f, 0.2f));
  const UiQuad& middle = quads[4];
  EXPECT_EQ(middle.pos[0], glm::vec2(20, 180));
  EXPECT_EQ(middle.pos[2], glm::vec2(280, 20));
  EXPECT_EQ(middle.uv[0], glm::vec2(0.2f, 0.2f));
  EXPECT_EQ(middle.uv[2], glm::vec2(0.8f, 0.8f));
  float total = 0;
  for (auto& q : quads) total += Area(q);
  EXPECT_FLOAT_EQ(total, 300 * 200);
}

TEST(NineSlice, BordersShrinkEvenlyInABoxSmallerThanThemAndBandsWithoutSizeAreLeftOut) {
  // 60 + 60 of border in a 60-wide box: each border becomes 30, the middle column goes.
  auto quads = SlicedQuads({{0, 0}, {60, 200}}, {60, 20, 60, 20}, {200, 100}, {0, 0, 1, 1});
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].pos[2].x, 30);
  EXPECT_EQ(quads[0].uv[2].x, 0.3f);  // the picture's border is still all drawn
  // Only left and right borders (a ribbon): three pieces across, none down.
  quads = SlicedQuads({{0, 0}, {500, 100}}, {100, 0, 100, 0}, {300, 100}, {0, 0, 1, 1});
  EXPECT_EQ(quads.size(), 3u);
}

TEST(Fill, HorizontalFillCutsTheRectangleAndItsPicture) {
  const UiQuad left = HorizontalFillQuad({{0, 0}, {200, 50}}, {0, 0, 1, 1}, 0.25f, false);
  EXPECT_EQ(left.pos[1], glm::vec2(50, 50));
  EXPECT_EQ(left.uv[1], glm::vec2(0.25f, 0));
  const UiQuad right = HorizontalFillQuad({{0, 0}, {200, 50}}, {0, 0, 1, 1}, 0.25f, true);
  EXPECT_EQ(right.pos[0], glm::vec2(150, 50));
  EXPECT_EQ(right.uv[0], glm::vec2(0.75f, 0));
}

TEST(Fill, RadialFillCoversItsShareOfTheTurn) {
  struct Case {
    float amount;
    size_t triangles;
  };
  const Case cases[] = {{0, 0}, {0.125f, 1}, {0.25f, 2}, {0.3f, 3}, {0.5f, 4}, {1, 8}};
  const Rect box{{0, 0}, {100, 100}};
  for (const Case& c : cases) {
    const auto quads = RadialFillQuads(box, {0, 0, 1, 1}, c.amount, Image::Origin::Top, true);
    EXPECT_EQ(quads.size(), c.triangles) << c.amount;
    float area = 0;
    for (auto& q : quads) area += Area(q);
    // On a square the swept area is not proportional to the angle except at each eighth.
    if (std::fmod(c.amount * 8, 1.0f) == 0) EXPECT_NEAR(area, 10000 * c.amount, 1e-2f) << c.amount;
  }
  // A quarter from the top, clockwise, is the top right quarter of the square.
  const auto quarter = RadialFillQuads(box, {0, 0, 1, 1}, 0.25f, Image::Origin::Top, true);
  for (auto& q : quarter)
    for (auto p : q.pos) {
      EXPECT_GE(p.x, 50 - 1e-3f);
      EXPECT_GE(p.y, 50 - 1e-3f);
    }
}

TEST(Image, PreservedAspectFitsInsideTheBoxAndCentres) {
  const Rect fitted = Image::Fitted({{0, 0}, {300, 100}}, {50, 50}, true);
  EXPECT_EQ(fitted, (Rect{{100, 0}, {100, 100}}));
  EXPECT_EQ(Image::Fitted({{0, 0}, {300, 100}}, {50, 50}, false), (Rect{{0, 0}, {300, 100}}));
}

}  // namespace
}  // namespace engine::ui
