// Where the singleton bases keep what a C# engine would keep in statics: one
// slot per concrete singleton type, per world. A new world starts with no
// instances and no marks, so a test can quit the game and start it again in one
// process.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace Tervalo::GameFramework {

/// The state of one singleton type in one world.
struct SingletonSlot {
  engine::Ref<engine::Component> instance;  // the registered (or cached) instance
  bool initialized = false;                 // set once per run, never cleared
  bool temporary = false;                   // the getter had to create the instance
  bool quitting = false;                    // the find-only getter answers nothing from now on
};

class SingletonRegistry {
 public:
  /// The registry of `world`: the one provided to it as a service, else one made
  /// now, owned by the world (it lives on a persistent object and goes with it).
  static SingletonRegistry& Of(engine::World& world);
  /// The registry of `world` if there is one; never makes one.
  static SingletonRegistry* Find(const engine::World& world);

  /// The slot of `type`, made empty on first use.
  SingletonSlot& Slot(std::type_index type) { return slots[type]; }

 private:
  std::unordered_map<std::type_index, SingletonSlot> slots;
};

}  // namespace Tervalo::GameFramework
