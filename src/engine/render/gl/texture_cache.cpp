/*
 * Multiplies an image's colours by their alpha and keeps one GL texture for each image id that has
 * been asked for. Texture compares the cached version with the image's and uploads only when they
 * differ, while Sweep drops what the store no longer holds. Making, filling and deleting textures
 * all need the GL context current, and that includes the destructor.
 */
#include "engine/render/gl/texture_cache.h"

#include <vector>

namespace engine::gl {

std::vector<uint8_t> PremultipliedTexels(const Image& image) {
  std::vector<uint8_t> out(image.rgba.size());
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned a = image.rgba[i + 3];
    constexpr unsigned kHalf = 127;  // rounds to nearest
    // Alpha 255 leaves a colour as it is: (200 * 255 + 127) / 255 = 200. At alpha 128 the same 200
    // becomes 25727 / 255 = 100.
    for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + kHalf) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

namespace {

void SetSampling(bool linear) {
  // GL's default minifying filter reads mipmaps, and none are made here, so a texture without
  // these settings would be incomplete.
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureCache::TextureCache() {
  const uint8_t texel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  SetSampling(false);
}

TextureCache::~TextureCache() {
  for (auto& [id, entry] : entries) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white);
}

GLuint TextureCache::Texture(const ImageStore* images, ImageId id) {
  const Image* image = images && id ? images->Find(id) : nullptr;
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgba.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4)
    return white;
  // Reached only after the checks above, so a missing or short image leaves no entry behind.
  Entry& entry = entries[id];
  if (entry.texture && entry.version == image->version) return entry.texture;
  if (!entry.texture) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  const std::vector<uint8_t> texels = PremultipliedTexels(*image);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const glm::ivec2 size{image->width, image->height};
  // A new entry has size 0 and a usable image does not, so the first upload takes the allocating
  // branch.
  if (size == entry.size) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  }
  SetSampling(image->linearFilter);
  entry.version = image->version;
  entry.size = size;
  return entry.texture;
}

void TextureCache::Sweep(const ImageStore* images) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (!images || !images->Find(it->first)) {
      // The texture's name is lost with the entry, so the texture has to go first.
      glDeleteTextures(1, &it->second.texture);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
