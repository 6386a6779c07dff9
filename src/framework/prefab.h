// An object template together with the name its instances carry.
#pragma once

#include <string>

#include "engine/assets/assets.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Tervalo::GameFramework {

struct Prefab {
  std::string name;        // every instance is named so, without a clone suffix
  engine::Template build;  // fills the new root object

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds one instance of `prefab` under `parent` (null: at the root of the
/// active scene). Its creation and enable hooks run once it is whole.
engine::GameObject& Instantiate(engine::World& world, const Prefab& prefab, engine::GameObject* parent = nullptr);

}  // namespace Tervalo::GameFramework
