// The camera that draws the world. Its placement is its object's transform;
// a `CameraBrain` beside it moves it to the live virtual camera (see camera/).
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Component {
 public:
  float fieldOfView = 40.0f;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 200.0f;
  glm::vec4 clearColour{0.55f, 0.78f, 0.42f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5;  // half the height seen, world units, when orthographic
  float lensShift = 0;         // the picture moves up by this share of the screen's height

  /// Projection times view for a screen of `screen` pixels (left-handed).
  glm::mat4 ViewProjection(glm::ivec2 screen) const;
  glm::mat4 View() const;
  glm::mat4 Projection(glm::ivec2 screen) const;
  /// The ray through a pixel (from the top left).
  Ray ScreenPointToRay(glm::vec2 pixel, glm::ivec2 screen) const;
  /// The viewport point (0..1, from the bottom left) of a world point.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world, glm::ivec2 screen) const;

  /// The camera that draws the scene: the first live one.
  static Camera* Main(World& world);

 private:
  struct Lens {
    float fieldOfView, nearPlane, farPlane, orthographicSize, lensShift;
    bool orthographic;
    bool operator==(const Lens&) const = default;
  };
  // The last product worked out and what it came from: a camera asked again
  // within a frame (each health bar asks) multiplies nothing.
  struct Kept {
    glm::mat4 world{0.0f};
    glm::ivec2 screen{-1};
    Lens lens{};
    glm::mat4 viewProjection{1.0f};
  };
  mutable Kept kept;
};

}  // namespace engine
