#include "framework/singleton_registry.h"

#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

namespace {

/// Owns a registry that the world made for itself; withdraws it when destroyed,
/// so that nothing reaches a freed registry while the world is torn down.
class SingletonRegistryHolder final : public engine::Component {
 public:
  SingletonRegistry registry;

  void OnDestroy() override {
    engine::World& world = GetWorld();
    if (world.Service<SingletonRegistry>() == &registry) world.Provide<SingletonRegistry>(nullptr);
  }
};

constexpr const char* kHolderName = "SingletonRegistry";

}  // namespace

SingletonRegistry* SingletonRegistry::Find(const engine::World& world) { return world.Service<SingletonRegistry>(); }

SingletonRegistry& SingletonRegistry::Of(engine::World& world) {
  if (SingletonRegistry* provided = world.Service<SingletonRegistry>()) return *provided;
  engine::GameObject& holderObject = world.CreateObject(kHolderName);
  world.DontDestroyOnLoad(holderObject);
  auto& holder = holderObject.Add<SingletonRegistryHolder>();
  world.Provide<SingletonRegistry>(&holder.registry);
  return holder.registry;
}

}  // namespace Tervalo::GameFramework
