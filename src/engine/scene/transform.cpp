#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/game_object.h"

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
  const GameObject* parent = owner.Parent();
  return parent ? parent->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  const GameObject* parent = owner.Parent();
  localPosition = parent ? glm::vec3(glm::inverse(parent->transform.WorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::Rotation() const {
  const GameObject* parent = owner.Parent();
  return parent ? parent->transform.Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  const GameObject* parent = owner.Parent();
  localRotation = parent ? glm::inverse(parent->transform.Rotation()) * world : world;
}

glm::vec3 Transform::LocalEulerAngles() const {
  float x, y, z;
  glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation), y, x, z);
  return glm::degrees(glm::vec3(x, y, z));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  localRotation = glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
  const glm::vec3 from = Position();
  glm::vec3 dir = worldTarget - from;
  if (glm::dot(dir, dir) < 1e-12f) return;
  dir = glm::normalize(dir);
  // quatLookAtLH maps +z onto dir, as the left-handed world wants
  SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
