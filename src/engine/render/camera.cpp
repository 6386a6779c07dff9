/*
 * Builds the camera's matrices and converts between screen pixels and world space. Both
 * conversions go through `ViewProjection`, which keeps its last result and rebuilds it when the
 * transform, lens or screen size differs.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

glm::mat4 Camera::View() const { return glm::inverse(transform().WorldMatrix()); }

glm::mat4 Camera::Projection(glm::ivec2 screen) const {
  // A screen without height would divide by zero, so it counts as square.
  const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1.0f;
  // Normalised device y spans 2 across the screen; the shift scales with w so
  // that it moves the picture, not the depth.
  const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 2.0f * lensShift, 0.0f));
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return shift * glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  return shift * glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::mat4 Camera::ViewProjection(glm::ivec2 screen) const {
  const glm::mat4 world = transform().WorldMatrix();
  const Lens lens{fieldOfView, nearPlane, farPlane, orthographicSize, lensShift, orthographic};
  if (screen != kept.screen || lens != kept.lens || world != kept.world)
    kept = {world, screen, lens, Projection(screen) * glm::inverse(world)};
  return kept.viewProjection;
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::ivec2 screen) const {
  const glm::mat4 inv = glm::inverse(ViewProjection(screen));
  // Pixels run down from the top left while device y runs up, hence the flip: on an 800x600 screen
  // pixel (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
  const glm::vec2 ndc{2.0f * pixel.x / static_cast<float>(screen.x) - 1.0f,
                      1.0f - 2.0f * pixel.y / static_cast<float>(screen.y)};
  // The projections map depth to -1..1, so these are the pixel's points on the near and far
  // planes. The ray starts on the near plane, not at the camera.
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = glm::vec3(nearPoint);
  const glm::vec3 d = glm::vec3(farPoint - nearPoint);
  const float len = glm::length(d);
  ray.direction = len > 0 ? d / len : glm::vec3(0, 0, 1);
  return ray;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, glm::ivec2 screen) const {
  glm::vec4 clip = ViewProjection(screen) * glm::vec4(world, 1.0f);
  if (clip.w == 0) return glm::vec3(0);
  glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // The third value is w, not device depth: in perspective it is the distance ahead of the camera,
  // negative behind it, and in orthographic view it is 1.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, clip.w};
}

Camera* Camera::Main(World& world) { return world.FindObjectOfType<Camera>(); }

}  // namespace engine
