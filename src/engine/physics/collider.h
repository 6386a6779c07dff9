// Trigger colliders: shapes on objects that report when they begin and stop
// touching (see `ContactSystem`) and that pointer rays can hit (see
// `PointerPicker`). Sizes are in the object's local units and follow its
// transform's scale; a collider never pushes anything.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  static constexpr int kLayerCount = 32;

  int layer = 0;           // contact layer, 0..31; `ContactSystem` says which layers touch
  glm::vec3 center{0.0f};  // in the object's local space
  bool pickable = true;    // pointer rays may hit it

  /// Where the shape stands in the world now.
  virtual WorldShape Shape() const = 0;

  /// Its place in the contact order: colliders that joined earlier come first.
  uint64_t Serial() const { return serial; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ContactSystem;
  uint64_t serial = 0;  // 0 until it joins the world's contact system
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  WorldShape Shape() const override;
};

class BoxCollider final : public Collider {
 public:
  glm::vec3 size{1.0f};
  WorldShape Shape() const override;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  Axis direction = Axis::Y;
  WorldShape Shape() const override;
};

}  // namespace engine
