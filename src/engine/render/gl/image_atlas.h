// Small images of an `ImageStore` packed together into a few large textures
// (pages), so that a run of UI quads with different images (a health bar's
// back, its fill, the number over it) is still one draw call. Each image keeps
// a one-texel border of its own edge texels round it, so that filtering at its
// edge reads what clamping would. A page also holds a white block for quads
// without an image. An image that changes is uploaded again into its place when
// its size is the same; when the pages are full, or most of what they hold is
// of images gone, they are emptied and refilled as images are asked for.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/gl.h"
#include "engine/render/image_store.h"

namespace engine::gl {

class ImageAtlas {
 public:
  static constexpr int kPageSize = 1024;  // texels a side
  static constexpr int kMaxPages = 3;
  static constexpr glm::ivec2 kLargest{510, 254};  // the largest image taken, before its border

  ImageAtlas() = default;
  ~ImageAtlas();
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;

  /// Where an image lies: texture coordinates 0..1 of the image become
  /// `offset + uv * scale` in page `page`'s texture.
  struct Place {
    int page = -1;  // -1: not in the atlas (too large, unfiltered or missing): draw it from its own texture
    GLuint texture = 0;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
  };

  /// The place of image `id`, packed (or uploaded again) now if need be.
  /// Id 0 is white, found on page `page` (or the first).
  Place Find(const ImageStore* images, ImageId id, int page = 0);
  /// Forgets the places of images that have left the store.
  void Sweep(const ImageStore* images);
  /// How many times the pages were emptied: places found before that are stale.
  int Emptied() const { return emptied; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    GLuint texture = 0;
    std::vector<Shelf> shelves;
    int top = 0;  // the first row no shelf has taken
  };
  struct Entry {
    int page = 0;
    glm::ivec2 at{0};  // the image's first texel (inside its border)
    glm::ivec2 size{0};
    uint32_t version = 0;
  };

  bool Pack(glm::ivec2 size, int& page, glm::ivec2& at);
  bool PackInto(Page& page, glm::ivec2 size, glm::ivec2& at);
  int AddPage();
  void Empty();
  void Upload(const Entry& entry, const Image& image);
  Place PlaceOf(const Entry& entry) const;

  std::vector<Page> pages;
  std::unordered_map<ImageId, Entry> entries;
  int64_t packedArea = 0;  // texels packed since the pages were last emptied
  int emptied = 0;
};

}  // namespace engine::gl
