// Live particles as the particle systems leave them each frame, for the renderer
// to draw as camera-facing quads. Filled by particles/, read by render/.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"

namespace engine {

struct Particle3D {
  glm::vec3 position{0.0f};  // world
  float size = 0.1f;         // world units, full width
  float rotation = 0;        // radians about the view axis
  glm::vec4 colour{1.0f};    // straight alpha
  ImageId image = 0;         // 0: a soft round dot
  bool additive = false;
  int layer = 0;
};

struct ParticleList {
  std::vector<Particle3D> particles;
};

}  // namespace engine
