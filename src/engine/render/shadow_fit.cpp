#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ShadowView FitShadowView(const RenderScene& scene, int mapSize) {
  ShadowView out;
  const glm::vec3 dir = scene.light.direction;
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0), dir, up);
  const glm::mat4 vp = scene.view.ViewProjection();

  glm::vec3 lo(1e30f), hi(-1e30f);  // what the camera sees, in light space
  glm::vec3 casterLo(1e30f), casterHi(-1e30f);
  bool anyCaster = false;
  float receiverFar = -1e30f;
  for (const DrawItem& item : scene.items) {
    const glm::vec3 c = glm::vec3(lightView * glm::vec4(item.centre, 1.0f));
    // what takes shadows in sight sets how far the map reaches past the casters
    if (item.receiveShadows && SphereVisible(vp, item.centre, item.radius))
      receiverFar = std::max(receiverFar, c.z + item.radius);
    if (!item.castShadows) continue;
    casterLo = glm::min(casterLo, c - item.radius);
    casterHi = glm::max(casterHi, c + item.radius);
    anyCaster = true;
    // shadows fall near their casters: the window holds the casters in sight
    if (SphereVisible(vp, item.centre, item.radius)) {
      lo = glm::min(lo, c - item.radius);
      hi = glm::max(hi, c + item.radius);
    }
  }
  if (!anyCaster || lo.x > hi.x) return out;
  // the near side reaches back to the casters; the xy window stays on what is seen
  lo.z = std::min(lo.z, casterLo.z);
  hi.z = std::max({hi.z, casterHi.z, receiverFar});

  // a square window, snapped to texels
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  const float texel = extent / static_cast<float>(std::max(mapSize, 1));
  glm::vec2 centre = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
  centre = glm::floor(centre / texel) * texel;
  const float half = extent * 0.5f + texel;
  constexpr float kDepthMargin = 0.5f;  // world units around the casters
  const glm::mat4 projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                                               lo.z - kDepthMargin, hi.z + kDepthMargin);
  out.viewProjection = projection * lightView;
  const glm::mat4 toTexture = glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
  out.textureMatrix = toTexture * out.viewProjection;
  out.texelWorld = 2.0f * half / static_cast<float>(std::max(mapSize, 1));
  out.any = true;
  return out;
}

}  // namespace engine
