/*
 * Checks how 2D quads are grouped into batches, then how they look once drawn. The batching tests
 * call BatchQuads on plain draw lists and compare runs of quads, while the Drawing tests render a
 * list into a 64 by 64 image and compare single pixels. Coordinates are in pixels with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include "engine/render/gl_fixture.h"
#include "engine/render/quad_batcher.h"

using namespace engine;

namespace {

// Corners run top left, top right, bottom right, bottom left, and uv follows the same order, so an
// image lands upright. Tests that recolour single corners rely on this order.
Quad2D Rect(glm::vec2 at, glm::vec2 size, glm::vec4 colour, ImageId image = 0, int clip = -1) {
  Quad2D q;
  q.corners[0] = at;
  q.corners[1] = at + glm::vec2(size.x, 0);
  q.corners[2] = at + size;
  q.corners[3] = at + glm::vec2(0, size.y);
  q.uv[0] = {0, 0};
  q.uv[1] = {1, 0};
  q.uv[2] = {1, 1};
  q.uv[3] = {0, 1};
  for (auto& c : q.colour) c = colour;
  q.image = image;
  q.clip = clip;
  return q;
}

TEST(QuadBatcher, MergesConsecutiveQuadsOfOneImageAndClip) {
  struct Case {
    const char* story;
    std::vector<std::pair<ImageId, int>> quads;  // image, clip
    std::vector<size_t> batchSizes;
  };
  const Case cases[] = {
      {"one image throughout", {{1, -1}, {1, -1}, {1, -1}}, {3}},
      {"an image change splits", {{1, -1}, {2, -1}, {2, -1}, {1, -1}}, {1, 2, 1}},
      {"a clip change splits", {{1, -1}, {1, 0}, {1, 0}}, {1, 2}},
      {"a quad clipped to nothing is left out", {{1, -1}, {1, 1}, {1, -1}}, {1, 1}},
      {"an unknown clip clips nothing", {{3, 7}, {3, -1}}, {2}},
  };
  for (const Case& c : cases) {
    DrawList2D list;
    // Clip 1 has no width, so its quad is dropped, yet it still parts its neighbours into {1, 1}
    // because a batch is an unbroken run of the list. Clip 7 is past the end of this list and
    // counts as no clip, so it merges with -1.
    list.clips = {{0, 0, 10, 10}, {5, 5, 0, 4}};
    for (auto [image, clip] : c.quads) list.quads.push_back(Rect({0, 0}, {1, 1}, glm::vec4(1), image, clip));
    std::vector<size_t> sizes;
    for (const QuadBatch& b : BatchQuads(list, 0, list.quads.size())) sizes.push_back(b.count);
    EXPECT_EQ(sizes, c.batchSizes) << c.story;
  }
}

TEST(QuadBatcher, KeepsToTheRangeAsked) {
  DrawList2D list;
  for (int i = 0; i < 6; ++i) list.quads.push_back(Rect({0, 0}, {1, 1}, glm::vec4(1)));
  // The end is exclusive: 2 to 5 takes quads 2, 3 and 4. The batch's first index counts from the
  // start of the list, not of the range.
  const auto batches = BatchQuads(list, 2, 5);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].first, 2u);
  EXPECT_EQ(batches[0].count, 3u);
}

using render_test::Drawing;

TEST_F(Drawing, AQuadReadsBackInItsColourWhereItWasDrawn) {
  ImageStore& store = images;
  Image half;  // left column opaque white, right column half-transparent white
  half.width = 2;
  half.height = 1;
  half.rgba = {255, 255, 255, 255, 255, 255, 255, 128};
  // Without filtering the two texels don't blend where they meet, so each half of the quad has one
  // flat colour.
  half.linearFilter = false;
  const ImageId id = store.Add(half);

  DrawList2D list;
  list.quads.push_back(Rect({8, 8}, {16, 8}, {1, 0, 0, 1}));         // red, top left
  // The quad spans x 32 to 52, so the image's halves meet at x 42; the pixels read at 36 and 48
  // fall on either side.
  list.quads.push_back(Rect({32, 40}, {20, 10}, {0, 0, 1, 1}, id));  // blue through the image
  list.clips.push_back({0, 48, 64, 16});
  list.quads.push_back(Rect({0, 44}, {64, 20}, {0, 1, 0, 1}, 0, 0));  // green, clipped to the bottom strip
  renderer->background = {0, 0, 0, 1};
  const Image shot = renderer->DrawToImage(nullptr, list, {64, 64});
  ASSERT_EQ(shot.width, 64);

  EXPECT_EQ(Pixel(shot, 12, 10), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(Pixel(shot, 2, 2), glm::ivec4(0, 0, 0, 255));
  EXPECT_EQ(Pixel(shot, 36, 45), glm::ivec4(0, 0, 255, 255));  // the image's opaque half
  EXPECT_NEAR(Pixel(shot, 48, 45).b, 128, 2);                  // its half-transparent half over black
  EXPECT_EQ(Pixel(shot, 4, 46), glm::ivec4(0, 0, 0, 255));     // above the clip
  EXPECT_EQ(Pixel(shot, 4, 60), glm::ivec4(0, 255, 0, 255));   // inside it
  // Red and green both use image 0, but blue lies between them and green has a clip, so nothing
  // merges.
  EXPECT_EQ(renderer->Stats().drawCalls, 3);
}

TEST_F(Drawing, GreyingAndCornerColoursShadeTheQuad) {
  DrawList2D list;
  Quad2D gradient = Rect({0, 0}, {64, 32}, glm::vec4(1));
  gradient.colour[0] = gradient.colour[3] = {1, 0, 0, 1};  // red on the left
  gradient.colour[1] = gradient.colour[2] = {0, 0, 1, 1};  // blue on the right
  list.quads.push_back(gradient);
  Quad2D grey = Rect({0, 32}, {64, 32}, {1, 0, 0, 1});
  grey.grey = 1;
  list.quads.push_back(grey);
  const Image shot = renderer->DrawToImage(nullptr, list, {64, 64});

  // Pixel centres sit half a pixel in: at x 1 the blend is 1.5 / 64, about 2% blue, hence limits
  // rather than exact colours.
  const glm::ivec4 left = Pixel(shot, 1, 16), right = Pixel(shot, 62, 16);
  EXPECT_GT(left.r, 240);
  EXPECT_LT(left.b, 15);
  EXPECT_GT(right.b, 240);
  EXPECT_LT(right.r, 15);
  const glm::ivec4 greyed = Pixel(shot, 32, 48);
  EXPECT_EQ(greyed.r, greyed.g);
  EXPECT_EQ(greyed.g, greyed.b);
  EXPECT_NEAR(greyed.r, 76, 2);  // red's luma
}

}  // namespace
