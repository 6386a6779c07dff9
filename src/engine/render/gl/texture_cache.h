// GL textures of the images in an `ImageStore`, uploaded when first drawn and
// again whenever an image's version moves on. Textures hold premultiplied alpha.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl_program.h"
#include "engine/render/image_store.h"

namespace engine::gl {

class TextureCache {
 public:
  explicit TextureCache(const ImageStore& images) : images(images) {}

  /// The texture of `id`; image 0, or one the store no longer has, is white.
  GLuint Get(ImageId id);
  /// A soft round dot: what particles without an image draw.
  GLuint SoftDot();
  /// Frees textures of images that have left the store.
  void Prune();

 private:
  struct Entry {
    Texture texture;
    uint32_t version = 0;
  };
  GLuint White();

  const ImageStore& images;
  std::unordered_map<ImageId, std::unique_ptr<Entry>> entries;
  Texture white;
  Texture softDot;
};

/// Uploads RGBA pixels, rows from the top, straight alpha, into `texture`.
void UploadPremultiplied(GLuint texture, const Image& image);

}  // namespace engine::gl
