// Portraits of models for cards, slots and chests: a model, posed and tinted,
// drawn into an image of the `ImageStore` on first use and kept under a key.
// Asking gives the image id at once; the renderer fills it in soon after: at
// once (a few a frame) when the UI shows it, else one now and then, so that
// portraits nobody looks at yet do not slow the frames that are seen. The
// game runs the same with no GPU, only with blank portraits.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"
#include "engine/render/model.h"

namespace engine {

struct Portrait {
  std::shared_ptr<const Model> model;
  // Where `model` is left empty: builds it when the portrait is first drawn, so
  // that portraits registered long before they show cost nothing until then.
  std::function<std::shared_ptr<const Model>()> loadModel;
  std::vector<std::pair<std::string, glm::vec4>> tints;  // slot name and colour
  std::vector<BonePose> pose;                            // one per bone; empty: at rest
  // Pixels; one short of a power of two. Frames never are one, and the software
  // rasteriser builds its multisample resolves apart for each kind: at this
  // size, portraits and the world's frames share them.
  glm::ivec2 size{255, 255};
  float yaw = 200;       // degrees the model turns; 180 faces the viewer
  float pitch = 10;      // degrees the viewer looks down
  float margin = 0.06f;  // share of the image left free round the model
};

class PortraitCache {
 public:
  /// `images` is kept by the caller and lives longer.
  explicit PortraitCache(ImageStore& images) : images(images) {}

  /// The image of `key`. On first asking it is made transparent and `portrait`
  /// is queued for drawing; later asks return the same image.
  ImageId Get(const std::string& key, Portrait portrait);
  /// Draws `key` again from `portrait` (its look changed); the id stays.
  void Redraw(const std::string& key, Portrait portrait);
  size_t Pending() const { return queue.size(); }

  /// For the renderer: the next queued portrait and the image it goes into.
  bool TakeNext(ImageId& image, Portrait& portrait);
  /// The same, for the first queued portrait whose image `shown` says is on screen.
  bool TakeShown(const std::function<bool(ImageId)>& shown, ImageId& image, Portrait& portrait);

 private:
  ImageStore& images;
  std::map<std::string, ImageId> byKey;
  std::deque<std::pair<ImageId, Portrait>> queue;
};

}  // namespace engine
