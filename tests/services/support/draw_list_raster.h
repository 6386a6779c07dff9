// A small software painter for draw lists of upright quads, so that a test can
// look at what would be on screen without a GPU: nearest texels, straight
// alpha blended over an opaque background.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image_store.h"

namespace services_test {

// Paints the quads in list order into a buffer of float colours, so a later quad lies over an
// earlier one, and then converts the buffer to 8-bit RGBA. Corners are taken in the order top
// left, top right, bottom right, bottom left, and colours and uvs follow the same order. The
// result can go straight to WritePpm.
inline engine::Image RasteriseDrawList(const engine::DrawList2D& list, const engine::ImageStore& images,
                                       glm::ivec2 size, glm::vec4 background = {0, 0, 0, 1}) {
  std::vector<glm::vec4> pixels(static_cast<size_t>(size.x * size.y), background);
  for (const engine::Quad2D& quad : list.quads) {
    const glm::vec2 lo = glm::min(quad.corners[0], quad.corners[2]);
    const glm::vec2 hi = glm::max(quad.corners[0], quad.corners[2]);
    // A quad without width or height would divide by zero in the fractions below.
    if (hi.x <= lo.x || hi.y <= lo.y) continue;
    // With no image, as for id 0, the texel step is skipped and the corner colours alone are
    // painted.
    const engine::Image* image = quad.image ? images.Find(quad.image) : nullptr;
    // The range is rounded outwards and cut to the picture. A quad from x 1.5 to 3.2 visits
    // columns 1 to 3; column 3 then drops out because its centre, 3.5, lies beyond the edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int x1 = std::min(size.x, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int y1 = std::min(size.y, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Measured from corner 0 and not from the smaller edge, so a quad whose corners run right
        // to left is drawn mirrored.
        const float fx = (x + 0.5f - quad.corners[0].x) / (quad.corners[1].x - quad.corners[0].x);
        const float fy = (y + 0.5f - quad.corners[0].y) / (quad.corners[3].y - quad.corners[0].y);
        if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
        const glm::vec4 top = glm::mix(quad.colour[0], quad.colour[1], fx);
        const glm::vec4 bottom = glm::mix(quad.colour[3], quad.colour[2], fx);
        glm::vec4 colour = glm::mix(top, bottom, fy);
        if (image && image->width > 0) {
          const glm::vec2 uv = glm::mix(glm::mix(quad.uv[0], quad.uv[1], fx), glm::mix(quad.uv[3], quad.uv[2], fx), fy);
          // A uv of exactly 1 would land one past the end: on a width of 4 it gives 4, which is
          // clamped to 3.
          const int u = std::clamp(static_cast<int>(uv.x * image->width), 0, image->width - 1);
          const int v = std::clamp(static_cast<int>(uv.y * image->height), 0, image->height - 1);
          const uint8_t* texel = &image->rgba[static_cast<size_t>((v * image->width + u) * 4)];
          colour *= glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.0f;
        }
        glm::vec4& out = pixels[static_cast<size_t>(y * size.x + x)];
        out = glm::vec4(glm::mix(glm::vec3(out), glm::vec3(colour), colour.a), 1.0f);
      }
  }
  engine::Image result;
  result.width = size.x;
  result.height = size.y;
  result.rgba.resize(pixels.size() * 4);
  // Clamping comes first so that the value fits a byte, and the added half rounds to nearest: 0.5
  // becomes 128.
  for (size_t i = 0; i < pixels.size(); ++i)
    for (int c = 0; c < 4; ++c)
      result.rgba[i * 4 + static_cast<size_t>(c)] =
          static_cast<uint8_t>(std::clamp(pixels[i][c], 0.0f, 1.0f) * 255 + 0.5f);
  return result;
}

/// The picture as a binary PPM, for a person to look at.
inline void WritePpm(const engine::Image& image, const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  // A file that cannot be opened is passed over silently, so the caller gets no sign that nothing
  // was written.
  if (!out) return;
  std::fprintf(out, "P6\n%d %d\n255\n", image.width, image.height);
  // PPM pixels have no alpha, so three of each four bytes are written.
  for (size_t i = 0; i < image.rgba.size(); i += 4) std::fwrite(&image.rgba[i], 1, 3, out);
  std::fclose(out);
}

}  // namespace services_test
