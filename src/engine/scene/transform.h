// Where an object stands: local position, rotation and scale relative to its
// parent. The world is left-handed: x right, y up, z away from the viewer.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(owner) {}

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::mat4 LocalMatrix() const;
  /// Kept from call to call, and worked out again only when the local values
  /// or the parent's world matrix changed since.
  glm::mat4 WorldMatrix() const { return KeptWorld(); }
  glm::vec3 Position() const;  // world position
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;  // world rotation
  void SetRotation(const glm::quat& world);
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  /// Local Euler angles in degrees (x, y, z), applied z, then x, then y.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

  GameObject& Owner() const { return owner; }

 private:
  const glm::mat4& KeptWorld() const;

  GameObject& owner;
  // The world matrix as last worked out, and what it came from.
  mutable glm::mat4 worldMatrix{1.0f};
  mutable glm::vec3 keptPosition{0.0f};
  mutable glm::quat keptRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 keptScale{1.0f};
  mutable ObjectHandle keptParent{};  // by handle: a new parent never reads as the old one
  mutable uint64_t keptParentChanges = 0;
  mutable uint64_t changes = 0;  // how often `worldMatrix` was worked out; 0: never
};

}  // namespace engine
