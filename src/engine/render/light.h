// The one directional light of a scene: where it shines, the colour of lit
// surfaces and the cool colour of those in shade. Its direction also aims the
// shadow map. With no light in the scene the renderer takes these defaults.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

/// What a frame is lit with.
struct LightState {
  glm::vec3 direction = glm::normalize(glm::vec3(-0.65f, -0.75f, 0.35f));  // the way the light travels, world
  glm::vec3 litColour{1.0f, 0.97f, 0.9f};                                  // multiplies the lit side
  glm::vec3 shadowColour{0.62f, 0.66f, 0.86f};  // multiplies the side in shade, and cast shadows
  float rim = 0.35f;                            // strength of the faint light round the edges
};

class Light final : public Component, public LightState {};

}  // namespace engine
