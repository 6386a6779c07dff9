#include "engine/scene/transform.h"

#include <array>
#include <bit>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/game_object.h"

namespace engine {

namespace {
// The same bits give the same matrix; comparing bits is cheaper than comparing
// floats, and a value that only reads as equal (0 and -0) is just worked out again.
template <class T>
bool SameBits(const T& a, const T& b) {
  using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
  return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
}  // namespace

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

const glm::mat4& Transform::KeptWorld() const {
  // Deep trees (a hero's bones, the board's seats) ask for their world matrices
  // many times a frame: each level checks its own values and its parent's count
  // of changes instead of multiplying the whole chain again.
  const GameObject* parent = owner.Parent();
  const glm::mat4* parentWorld = parent ? &parent->transform.KeptWorld() : nullptr;
  const ObjectHandle parentHandle = parent ? parent->Handle() : ObjectHandle{};
  const uint64_t parentChanges = parent ? parent->transform.changes : 0;
  if (changes != 0 && parentChanges == keptParentChanges && parentHandle == keptParent &&
      SameBits(localPosition, keptPosition) && SameBits(localRotation, keptRotation) && SameBits(localScale, keptScale))
    return worldMatrix;
  keptPosition = localPosition;
  keptRotation = localRotation;
  keptScale = localScale;
  keptParent = parentHandle;
  keptParentChanges = parentChanges;
  worldMatrix = parentWorld ? *parentWorld * LocalMatrix() : LocalMatrix();
  ++changes;
  return worldMatrix;
}

glm::vec3 Transform::Position() const { return glm::vec3(KeptWorld()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  const GameObject* parent = owner.Parent();
  localPosition = parent ? glm::vec3(glm::inverse(parent->transform.KeptWorld()) * glm::vec4(world, 1.0f)) : world;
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
