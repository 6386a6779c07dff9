// Live particles as the particle systems leave them each frame, for the renderer
// to draw as camera-facing quads. Filled by particles/, read by render/.
// The filler gathers them when they are read (`Current()`), so that frames that
// are not drawn do not place every particle in the world.
#pragma once

#include <functional>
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
  std::vector<Particle3D> particles;  // as last gathered (or as set by hand)
  /// Refills `particles`; set by whoever owns the particles, run by `Current()`
  /// once after each `MarkStale()`.
  std::function<void(std::vector<Particle3D>&)> gather;

  /// The particles as they are now.
  const std::vector<Particle3D>& Current() {
    if (stale && gather) {
      stale = false;
      particles.clear();
      gather(particles);
    }
    return particles;
  }
  /// The particles moved on: the next read gathers them again.
  void MarkStale() { stale = true; }

 private:
  bool stale = false;
};

}  // namespace engine
