// Pictures on the CPU side, by id: what the UI rasterises (SVG, text) and what
// portraits are drawn into. The renderer uploads an image when its version is
// newer than the texture it holds, so the game runs the same with no GPU.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

using ImageId = uint32_t;  // 0 is "no image": draws white

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows from the top
  uint32_t version = 0;       // raised on every change
  bool linearFilter = true;
};

class ImageStore {
 public:
  /// Stores `image` under a new id.
  ImageId Add(Image image, std::string debugName = {});
  /// Replaces the pixels of `id`, raising its version.
  void Replace(ImageId id, Image image);
  /// The same, handing back the image it held (empty when `id` is unknown), so
  /// that its room can hold the next pixels.
  Image Exchange(ImageId id, Image image);
  void Remove(ImageId id);
  const Image* Find(ImageId id) const;
  /// The id stored under `key` by `Add`, or 0.
  ImageId FindByName(const std::string& key) const;
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [id, image] : images) f(id, image);
  }

 private:
  std::unordered_map<ImageId, Image> images;
  std::unordered_map<std::string, ImageId> names;
  ImageId nextId = 1;
};

}  // namespace engine
