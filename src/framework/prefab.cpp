/*
 * Passes the prefab's name and build step to the world, which applies the step to the new root.
 */
#include "framework/prefab.h"

#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

engine::GameObject& Instantiate(engine::World& world, const Prefab& prefab, engine::GameObject* parent) {
  return world.Instantiate(prefab.name, [&](engine::GameObject& root) { prefab.build(root); }, parent);
}

}  // namespace Tervalo::GameFramework
