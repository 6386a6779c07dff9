/*
 * Keeps images in a map by id and steps an image's version whenever its pixels are replaced, which
 * is how a holder of a copy learns that it is stale. Whatever version the incoming image carries
 * is overwritten.
 */
#include "engine/render/image_store.h"

namespace engine {

ImageId ImageStore::Add(Image image, std::string debugName) {
  const ImageId id = nextId++;
  image.version = 1;
  images[id] = std::move(image);
  // A name used twice leads to the newest image.
  if (!debugName.empty()) names[std::move(debugName)] = id;
  return id;
}

void ImageStore::Replace(ImageId id, Image image) {
  auto it = images.find(id);
  if (it == images.end()) return;
  image.version = it->second.version + 1;
  it->second = std::move(image);
}

Image ImageStore::Exchange(ImageId id, Image image) {
  auto it = images.find(id);
  if (it == images.end()) return {};
  image.version = it->second.version + 1;
  // After the swap the parameter holds the old image, old version included.
  std::swap(it->second, image);
  return image;
}

void ImageStore::Remove(ImageId id) { images.erase(id); }

// The pointer lasts until the image is removed; adding others does not move it.
const Image* ImageStore::Find(ImageId id) const {
  auto it = images.find(id);
  return it == images.end() ? nullptr : &it->second;
}

ImageId ImageStore::FindByName(const std::string& key) const {
  auto it = names.find(key);
  return it == names.end() ? 0 : it->second;
}

}  // namespace engine
