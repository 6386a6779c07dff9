// Presses in the 3D world: a ray from the main camera through touch 0 picks the
// nearest pickable collider that has a pointer handler (see
// pointer_handler.h); drags and the release go to what was pressed. It runs in
// `Phase::Input` and must be made after the UI's pointer system, which takes
// the presses it uses (`Input::ConsumePress`): nothing is pressed through a
// popup.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/physics/contact_system.h"

namespace engine {

class GameObject;
class World;

class PointerPicker {
 public:
  /// Joins the world's frame loop; needs the world's `ContactSystem` to pick.
  explicit PointerPicker(World& world);
  ~PointerPicker();
  PointerPicker(const PointerPicker&) = delete;
  PointerPicker& operator=(const PointerPicker&) = delete;

  uint32_t layerMask = ContactSystem::kAllLayers;  // colliders on these layers can be picked

  /// The object whose handlers hear the press being held, or null.
  GameObject* Pressed() const { return pressedObject.Get(); }

 private:
  void Step();
  std::optional<RaycastHit> Pick(const Ray& ray) const;

  World& world;
  int systemId = 0;
  Ref<GameObject> pressedObject;  // whose handlers hear the drag and the release
  Ref<Collider> pressedCollider;
};

}  // namespace engine
