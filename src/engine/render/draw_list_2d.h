// What the UI hands the renderer each frame: textured quads in screen pixels,
// back to front, with optional clip rectangles. Filled by the UI, read by the
// renderer, so neither knows the other.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"

namespace engine {

struct Quad2D {
  glm::vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left; pixels from the top left
  glm::vec2 uv[4];       // the same corners in the image, 0..1
  glm::vec4 colour[4]{glm::vec4(1), glm::vec4(1), glm::vec4(1), glm::vec4(1)};  // straight alpha, per corner
  ImageId image = 0;
  float grey = 0;  // 1 draws the image in greys
  int clip = -1;   // index into `clips`, -1 for none
};

struct DrawList2D {
  std::vector<Quad2D> quads;
  std::vector<glm::vec4> clips;  // x, y, width, height in pixels
  /// Quads from this index on draw above the 3D "HighLight" layer and the
  /// darkening beneath it (see `Layers`). -1: none do.
  int layerBreak = -1;

  void Clear() {
    quads.clear();
    clips.clear();
    layerBreak = -1;
  }
};

}  // namespace engine
