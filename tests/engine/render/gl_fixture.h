// A test that draws: a headless GL context and a renderer on a fresh image
// store. Skips when this machine can make no context.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/headless_gl.h"
#include "engine/render/image_store.h"
#include "engine/render/renderer.h"
#include "support/gl_drivers.h"

namespace render_test {

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    gl = engine::HeadlessGl::Create(&error);
    if (!gl) GTEST_SKIP() << "no GL: " << error;
    test_support::PinLoadedGlDrivers();
    renderer = engine::Renderer::Create(images, &error);
    ASSERT_TRUE(renderer) << error;
  }

  /// The pixel at x, y (from the top left) as 0..255 values.
  static glm::ivec4 Pixel(const engine::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
  }

  engine::ImageStore images;
  std::unique_ptr<engine::HeadlessGl> gl;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace render_test
