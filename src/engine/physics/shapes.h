// Collider shapes placed in the world, and the tests between them: overlap
// (touching counts) and the distance along a ray to where it enters.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/camera.h"

namespace engine {

struct WorldShape {
  enum class Kind { Sphere, Capsule, Box };

  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};       // sphere and box centre; a capsule's is halfway along its segment
  glm::vec3 a{0.0f}, b{0.0f};   // capsule: the ends of its core segment
  float radius = 0;             // sphere and capsule
  glm::mat3 axes{1.0f};         // box: its unit axes as columns
  glm::vec3 halfExtents{0.0f};  // box: half its size along each axis

  static WorldShape Sphere(glm::vec3 center, float radius);
  static WorldShape Capsule(glm::vec3 a, glm::vec3 b, float radius);
  static WorldShape Box(glm::vec3 center, glm::mat3 axes, glm::vec3 halfExtents);
};

/// An axis-aligned box round a shape, world units.
struct ShapeBounds {
  glm::vec3 min{0.0f}, max{0.0f};
};

ShapeBounds BoundsOf(const WorldShape& shape);
bool Overlap(const WorldShape& x, const WorldShape& y);
/// The distance along `ray` at which it enters `shape`, if it does within
/// `maxDistance`. A ray that starts inside does not hit.
std::optional<float> Raycast(const WorldShape& shape, const Ray& ray, float maxDistance);

/// The closest point to `p` on segment a-b, and the closest points between two segments.
glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);
float SegmentDistance(glm::vec3 p0, glm::vec3 p1, glm::vec3 q0, glm::vec3 q1);

}  // namespace engine
