/*
 * Wraps an offscreen framebuffer with colour and depth-stencil renderbuffers, and turns its pixels
 * into top-down images. Create and ReadRgba bind the framebuffer for their own work and put the
 * previous binding back, whereas Bind leaves it in place for drawing. ReadImage builds on
 * ReadRgba, which builds on ReadFramebufferRgba, and each adds one step: undoing the premultiplied
 * alpha, choosing the framebuffer, flipping the rows.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gl/gl_api.h"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::Create(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  target->size = size;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &target->framebuffer);
  glGenRenderbuffers(1, &target->colour);
  glGenRenderbuffers(1, &target->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target->colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // Returning null here destroys the half-made target, and its destructor frees the three GL
  // names.
  if (!complete) return nullptr;
  return target;
}

RenderTarget::~RenderTarget() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (colour) glDeleteRenderbuffers(1, &colour);
  if (depth) glDeleteRenderbuffers(1, &depth);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

std::vector<uint8_t> ReadFramebufferRgba(glm::ivec2 size) {
  // Four bytes a pixel with no padding; the flip below relies on this row length.
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL rows run from the bottom; images run from the top.
  std::vector<uint8_t> rgba(bottomUp.size());
  // With a height of 3, output row 0 comes from GL row 2, row 1 from 1 and row 2 from 0.
  for (int y = 0; y < size.y; ++y)
    std::memcpy(rgba.data() + static_cast<size_t>(y) * row, bottomUp.data() + static_cast<size_t>(size.y - 1 - y) * row,
                row);
  return rgba;
}

std::vector<uint8_t> RenderTarget::ReadRgba() const {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  auto rgba = ReadFramebufferRgba(size);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return rgba;
}

Image RenderTarget::ReadImage() const {
  Image image;
  image.width = size.x;
  image.height = size.y;
  image.rgba = ReadRgba();
  // The renderer blends with premultiplied alpha; images keep it straight.
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned alpha = image.rgba[i + 3];
    // Zero alpha would divide by zero, and at 255 straight and premultiplied colour are equal.
    if (alpha == 0 || alpha == 255) continue;
    // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. A
    // colour above its alpha would pass 255, so 200 at alpha 100 gives 510 and is capped before
    // the narrowing cast.
    for (size_t c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + alpha / 2) / alpha));
  }
  return image;
}

}  // namespace engine
