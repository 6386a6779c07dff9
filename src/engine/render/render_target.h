// A framebuffer to draw a frame into instead of the window: for screenshots,
// portraits and tests. Colour is RGBA, 8 bits a channel, with a depth and
// stencil buffer. Needs a current GL context for its whole life.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"

namespace engine {

class RenderTarget {
 public:
  /// Null when the context cannot make one of that size.
  static std::unique_ptr<RenderTarget> Create(glm::ivec2 size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  glm::ivec2 Size() const { return size; }
  /// Makes this the framebuffer that drawing goes to.
  void Bind() const;
  /// The GL name of the framebuffer, for `Renderer::Draw`.
  uint32_t Framebuffer() const { return framebuffer; }

  /// The pixels, rows from the top, as the GPU has them now (alpha as drawn).
  std::vector<uint8_t> ReadRgba() const;
  /// The same as an image: straight alpha (the renderer draws premultiplied),
  /// rows from the top.
  Image ReadImage() const;

 private:
  RenderTarget() = default;
  glm::ivec2 size{0};
  uint32_t framebuffer = 0;
  uint32_t colour = 0;
  uint32_t depth = 0;
};

/// Reads `size` pixels of the framebuffer bound now, rows from the top.
std::vector<uint8_t> ReadFramebufferRgba(glm::ivec2 size);

}  // namespace engine
