// The 2D path: batching of the UI's quads and what they put on the screen.
#include <gtest/gtest.h>

#include "engine/render/gl_fixture.h"
#include "engine/render/quad_batch.h"

namespace engine {
namespace {

Quad2D QuadAt(glm::vec2 topLeft, glm::vec2 size, ImageId image = 0, int clip = -1) {
  Quad2D q;
  q.corners[0] = topLeft;
  q.corners[1] = topLeft + glm::vec2(size.x, 0);
  q.corners[2] = topLeft + size;
  q.corners[3] = topLeft + glm::vec2(0, size.y);
  q.uv[0] = {0, 0};
  q.uv[1] = {1, 0};
  q.uv[2] = {1, 1};
  q.uv[3] = {0, 1};
  q.image = image;
  q.clip = clip;
  return q;
}

TEST(QuadBatching, ConsecutiveQuadsOfOneImageAndClipShareABatch) {
  DrawList2D list;
  list.clips = {{0, 0, 10, 10}, {0, 0, 0, 0}};
  for (auto [image, clip] :
       std::vector<std::pair<ImageId, int>>{{1, -1}, {1, -1}, {2, -1}, {2, 0}, {2, 0}, {1, -1}, {1, 1}, {1, -1}})
    list.quads.push_back(QuadAt({0, 0}, {1, 1}, image, clip));

  const auto batches = BatchQuads(list, 0, static_cast<int>(list.quads.size()));

  // The quad under the empty clip is dropped, and splits the run it stood in.
  ASSERT_EQ(batches.size(), 5u);
  const int expected[5][4] = {{1, -1, 0, 2}, {2, -1, 2, 1}, {2, 0, 3, 2}, {1, -1, 5, 1}, {1, -1, 7, 1}};
  for (size_t i = 0; i < batches.size(); ++i) {
    EXPECT_EQ(static_cast<int>(batches[i].image), expected[i][0]) << i;
    EXPECT_EQ(batches[i].clip, expected[i][1]) << i;
    EXPECT_EQ(batches[i].first, expected[i][2]) << i;
    EXPECT_EQ(batches[i].count, expected[i][3]) << i;
  }
  EXPECT_EQ(BatchQuads(list, 1, 3).size(), 2u) << "a range batches only its own quads";
}

using QuadDrawing = GlTest;

TEST_F(QuadDrawing, QuadsLandWhereTheListPutsThemInTheirColoursAndClips) {
  constexpr glm::ivec2 kSize{64, 48};
  auto target = RenderTarget::Create(kSize);
  ASSERT_TRUE(target);

  Image red;
  red.width = red.height = 2;
  red.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  const ImageId redId = images.Add(red);

  DrawList2D list;
  list.quads.push_back(QuadAt({4, 4}, {16, 16}, redId));  // red image
  Quad2D green = QuadAt({30, 4}, {16, 16});
  for (auto& c : green.colour) c = {0, 1, 0, 1};
  list.quads.push_back(green);  // white image tinted green
  Quad2D grey = QuadAt({4, 26}, {16, 16}, redId);
  grey.grey = 1;
  list.quads.push_back(grey);
  list.clips.push_back({30, 26, 8, 16});
  Quad2D clipped = QuadAt({30, 26}, {16, 16});
  clipped.clip = 0;
  list.quads.push_back(clipped);

  target->Bind();
  const RenderStats stats = renderer->Draw(nullptr, &list, kSize);
  const auto rgba = target->ReadRgba();

  EXPECT_EQ(Pixel(rgba, kSize.x, 12, 12), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(Pixel(rgba, kSize.x, 38, 12), glm::ivec4(0, 255, 0, 255));
  const glm::ivec4 greyed = Pixel(rgba, kSize.x, 12, 34);
  EXPECT_NEAR(greyed.r, 76, 2);
  EXPECT_EQ(greyed.r, greyed.g);
  EXPECT_EQ(Pixel(rgba, kSize.x, 33, 34), glm::ivec4(255, 255, 255, 255)) << "inside the clip";
  EXPECT_NE(Pixel(rgba, kSize.x, 42, 34), glm::ivec4(255, 255, 255, 255)) << "outside the clip";
  EXPECT_EQ(stats.drawCalls, 4);
  EXPECT_EQ(stats.triangles, 8);
}

TEST_F(QuadDrawing, TranslucentCornersBlendOverWhatLiesBeneath) {
  constexpr glm::ivec2 kSize{32, 32};
  auto target = RenderTarget::Create(kSize);
  ASSERT_TRUE(target);
  DrawList2D list;
  Quad2D base = QuadAt({0, 0}, {32, 32});
  for (auto& c : base.colour) c = {0, 0, 1, 1};
  list.quads.push_back(base);
  Quad2D gradient = QuadAt({0, 0}, {32, 32});
  gradient.colour[0] = gradient.colour[1] = {1, 1, 1, 0};  // transparent at the top
  gradient.colour[2] = gradient.colour[3] = {1, 1, 1, 1};  // white at the bottom
  list.quads.push_back(gradient);

  target->Bind();
  renderer->Draw(nullptr, &list, kSize);
  const auto rgba = target->ReadRgba();

  const glm::ivec4 top = Pixel(rgba, kSize.x, 16, 0);
  const glm::ivec4 middle = Pixel(rgba, kSize.x, 16, 16);
  const glm::ivec4 bottom = Pixel(rgba, kSize.x, 16, 31);
  EXPECT_LT(top.r, 20);
  EXPECT_GT(top.b, 240);
  EXPECT_NEAR(middle.r, 128, 12);
  EXPECT_GT(bottom.r, 235);
}

}  // namespace
}  // namespace engine
