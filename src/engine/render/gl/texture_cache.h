// GL textures of the images in an `ImageStore`, uploaded on first use and again
// whenever an image's version moves on. Texels are stored premultiplied, so that
// filtering never darkens a transparent edge.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/image_store.h"

namespace engine::gl {

/// The image's texels as they are uploaded: premultiplied by their alpha.
std::vector<uint8_t> PremultipliedTexels(const Image& image);

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of `id`; a white texel for 0 or an image that is not there.
  GLuint Texture(const ImageStore* images, ImageId id);
  GLuint White() const { return white; }
  /// Frees the textures of images that have left the store.
  void Sweep(const ImageStore* images);

 private:
  struct Entry {
    GLuint texture = 0;
    uint32_t version = 0;
    glm::ivec2 size{0};
  };
  std::unordered_map<ImageId, Entry> entries;
  GLuint white = 0;
};

}  // namespace engine::gl
