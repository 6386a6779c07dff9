// A test that draws: a headless GL context and a renderer on a fresh image
// store. Skips when this machine can make no context.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/headless_gl.h"
#include "engine/render/image_store.h"
#include "engine/render/renderer.h"

namespace render_test {

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    engine::HeadlessGl* gl = Context(&error);
    if (!gl) GTEST_SKIP() << "no GL: " << error;
    gl->MakeCurrent();
    renderer = engine::Renderer::Create(images, &error);
    ASSERT_TRUE(renderer) << error;
  }

  /// One context for the whole test program: the GL driver is loaded once and
  /// stays, as it does in the game.
  static engine::HeadlessGl* Context(std::string* error) {
    static std::string fault;
    static engine::HeadlessGl* context = engine::HeadlessGl::Create(&fault).release();
    if (!context && error) *error = fault;
    return context;
  }

  /// The pixel at x, y (from the top left) as 0..255 values.
  static glm::ivec4 Pixel(const engine::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
  }

  engine::ImageStore images;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace render_test
