// The renderer's parts, shared by the files that draw each pass.
#pragma once

#include <chrono>

#include "engine/render/gl/quad_renderer.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/renderer.h"

namespace engine {

struct Renderer::Impl {
  explicit Impl(ImageStore& images) : images(images), textures(images) {}

  ImageStore& images;
  gl::TextureCache textures;
  gl::QuadRenderer quads;
  RenderQuality quality;
  RenderStats last;
};

}  // namespace engine
