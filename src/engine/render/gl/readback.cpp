/*
 * Copies a framebuffer's pixels to memory in two passes: the rows are turned over first, then each
 * partly transparent pixel has its colour divided by its alpha.
 */
#include "engine/render/gl/readback.h"

#include <algorithm>
#include <cstring>

namespace engine::gl {

Image ReadBack(GLuint framebuffer, glm::ivec2 size) {
  Image image;
  image.width = size.x;
  image.height = size.y;
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> flipped(row * static_cast<size_t>(size.y));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Keeps GL from padding rows, which the copies below take to be exactly `row` bytes apart.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  image.rgba.resize(flipped.size());
  // GL counts rows from the bottom
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &flipped[static_cast<size_t>(size.y - 1 - y) * row], row);
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned a = image.rgba[i + 3];
    // Alpha 0 would divide by zero and 255 changes nothing. Otherwise 64 at alpha 128 gives (64 *
    // 255 + 64) / 128 = 128.
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
  }
  return image;
}

}  // namespace engine::gl
