#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gl {
namespace {

constexpr int kSoftDotSize = 64;

void SetSampling(bool linear, bool mipmaps) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  linear ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void UploadPremultiplied(GLuint texture, const Image& image) {
  std::vector<uint8_t> pixels(image.rgba.size());
  // Premultiplied, so that linear filtering never bleeds the colour of
  // transparent pixels into the edge of a shape.
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned alpha = image.rgba[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((image.rgba[i + c] * alpha + 127) / 255);
    pixels[i + 3] = static_cast<uint8_t>(alpha);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SetSampling(image.linearFilter, false);
}

GLuint TextureCache::White() {
  if (!white.name) {
    Image one;
    one.width = one.height = 1;
    one.rgba = {255, 255, 255, 255};
    UploadPremultiplied(white.Get(), one);
  }
  return white.name;
}

GLuint TextureCache::SoftDot() {
  if (!softDot.name) {
    Image dot;
    dot.width = dot.height = kSoftDotSize;
    dot.rgba.resize(static_cast<size_t>(kSoftDotSize * kSoftDotSize * 4));
    for (int y = 0; y < kSoftDotSize; ++y)
      for (int x = 0; x < kSoftDotSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSoftDotSize * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / kSoftDotSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp(1 - r, 0.0f, 1.0f);
        uint8_t* p = &dot.rgba[static_cast<size_t>((y * kSoftDotSize + x) * 4)];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(std::lround(255 * a * a * (3 - 2 * a)));
      }
    UploadPremultiplied(softDot.Get(), dot);
  }
  return softDot.name;
}

GLuint TextureCache::Get(ImageId id) {
  if (id == 0) return White();
  const Image* image = images.Find(id);
  if (!image || image->width <= 0 || image->height <= 0) return White();
  auto& entry = entries[id];
  if (!entry) entry = std::make_unique<Entry>();
  if (entry->version != image->version || !entry->texture.name) {
    UploadPremultiplied(entry->texture.Get(), *image);
    entry->version = image->version;
  }
  return entry->texture.name;
}

void TextureCache::Prune() {
  std::erase_if(entries, [&](const auto& e) { return images.Find(e.first) == nullptr; });
}

}  // namespace engine::gl
