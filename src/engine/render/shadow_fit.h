// Where the shadow map looks from: an orthographic view along the light that
// covers what the camera sees, snapped to whole texels so that shadows hold
// still while the camera moves.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/render_scene.h"

namespace engine {

struct ShadowView {
  glm::mat4 viewProjection{1.0f};  // world to the light's clip space
  glm::mat4 textureMatrix{1.0f};   // world to shadow-map coordinates, 0..1
  float texelWorld = 0;            // world units one texel covers
  bool any = false;                // false: no caster in sight
};

/// Fits the window to the shadow casters the camera can see (their spheres),
/// reaching back along the light to every caster. Wide receivers that cast
/// nothing (the ground) do not widen it.
ShadowView FitShadowView(const RenderScene& scene, int mapSize);

}  // namespace engine
