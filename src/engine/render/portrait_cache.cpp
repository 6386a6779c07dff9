/*
 * Hands out image ids for portraits at once and queues the drawing for later. Get and Redraw
 * append to the queue; TakeNext and TakeShown remove entries for the renderer, building a waiting
 * model only then. An image may leave the store while its id is still held here, so ids are
 * checked against the store before use.
 */
#include "engine/render/portrait_cache.h"

namespace engine {

namespace {

Image Blank(glm::ivec2 size) {
  Image image;
  image.width = std::max(1, size.x);
  image.height = std::max(1, size.y);
  // Widening before multiplying keeps large sizes from overflowing int. A size of (0, 10) becomes
  // 1 by 10, so 40 zero bytes.
  image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
  return image;
}

/// Builds the model of `portrait` where it waits to be loaded; false when there is none to draw.
bool Loaded(Portrait& portrait) {
  if (!portrait.model && portrait.loadModel) portrait.model = portrait.loadModel();
  return portrait.model != nullptr;
}

}  // namespace

ImageId PortraitCache::Get(const std::string& key, Portrait portrait) {
  if (auto it = byKey.find(key); it != byKey.end() && images.Find(it->second)) return it->second;
  const ImageId id = images.Add(Blank(portrait.size), "portrait:" + key);
  // Assignment also replaces an id whose image has left the store, which emplace would keep.
  byKey[key] = id;
  queue.emplace_back(id, std::move(portrait));
  return id;
}

void PortraitCache::Redraw(const std::string& key, Portrait portrait) {
  auto it = byKey.find(key);
  if (it == byKey.end() || !images.Find(it->second)) {
    Get(key, std::move(portrait));
    return;
  }
  // An older request for the same image stays queued ahead, so the newest look is taken last.
  queue.emplace_back(it->second, std::move(portrait));
}

bool PortraitCache::TakeNext(ImageId& image, Portrait& portrait) {
  while (!queue.empty()) {
    auto [id, next] = std::move(queue.front());
    queue.pop_front();
    if (!images.Find(id) || !Loaded(next)) continue;  // removed meanwhile, or nothing to draw
    image = id;
    portrait = std::move(next);
    return true;
  }
  return false;
}

bool PortraitCache::TakeShown(const std::function<bool(ImageId)>& shown, ImageId& image, Portrait& portrait) {
  for (auto it = queue.begin(); it != queue.end();) {
    // Portraits not on screen keep their place in the queue, and their models stay unbuilt.
    if (!shown(it->first)) {
      ++it;
      continue;
    }
    if (!images.Find(it->first) || !Loaded(it->second)) {
      it = queue.erase(it);  // removed meanwhile, or nothing to draw
      continue;
    }
    image = it->first;
    portrait = std::move(it->second);
    queue.erase(it);
    return true;
  }
  return false;
}

}  // namespace engine
