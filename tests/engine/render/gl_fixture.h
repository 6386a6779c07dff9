// A GL context for the tests that draw; they skip when none can be made.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context = GlContext::CreateOffscreen(&error);
    if (!context) GTEST_SKIP() << "no GL: " << error;
    renderer = Renderer::Create(images, &error);
    ASSERT_TRUE(renderer) << error;
  }

  /// The pixel at (x, y) from the top left of `rgba` of `width` pixels a row.
  static glm::ivec4 Pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  ImageStore images;
  std::unique_ptr<GlContext> context;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace engine
