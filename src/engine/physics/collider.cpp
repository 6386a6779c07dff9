/*
 * Turns colliders' local sizes into world shapes and enters the colliders in the world's contact
 * system. Each `Shape` splits the current world matrix into axes and scales through `FrameOf`,
 * keeping nothing, so its result follows the transform at the time of the call.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/contact_system.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// The object's world matrix split into unit axes and the scale along each.
struct Frame {
  glm::mat4 matrix;
  glm::mat3 axes;
  glm::vec3 scale;
};

Frame FrameOf(const Component& c) {
  Frame f;
  f.matrix = c.transform().WorldMatrix();
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 column(f.matrix[i]);
    f.scale[i] = glm::length(column);
    // A flattened axis becomes zero instead of dividing by 0.
    f.axes[i] = f.scale[i] > 0 ? column / f.scale[i] : glm::vec3(0.0f);
  }
  return f;
}

glm::vec3 WorldPoint(const Frame& f, glm::vec3 local) { return glm::vec3(f.matrix * glm::vec4(local, 1.0f)); }

}  // namespace

void Collider::OnEnable() {
  if (auto* contacts = GetWorld().Service<ContactSystem>()) contacts->Add(*this);
}

void Collider::OnDestroy() {
  if (auto* contacts = GetWorld().Service<ContactSystem>()) contacts->Remove(*this);
}

WorldShape SphereCollider::Shape() const {
  const Frame f = FrameOf(*this);
  // A sphere stays round under uneven scale by taking the largest: radius 0.5 at (1, 3, 2) becomes
  // 1.5.
  const float scale = std::max({f.scale.x, f.scale.y, f.scale.z});
  return WorldShape::Sphere(WorldPoint(f, center), radius * scale);
}

WorldShape BoxCollider::Shape() const {
  const Frame f = FrameOf(*this);
  return WorldShape::Box(WorldPoint(f, center), f.axes, size * 0.5f * f.scale);
}

WorldShape CapsuleCollider::Shape() const {
  const Frame f = FrameOf(*this);
  const int along = static_cast<int>(direction);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != along) across = std::max(across, f.scale[i]);
  const float r = radius * across;
  // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. Caps longer than
  // the height leave 0, a sphere.
  const float half = std::max(height * 0.5f * f.scale[along] - r, 0.0f);
  const glm::vec3 mid = WorldPoint(f, center);
  return WorldShape::Capsule(mid - f.axes[along] * half, mid + f.axes[along] * half, r);
}

}  // namespace engine
