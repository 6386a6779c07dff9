// Who hears a collider: the components that implement a handler interface on
// the nearest object, from the collider's own object upwards, that has any.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

template <class Interface>
bool HasHandler(const GameObject& object) {
  return object.Get<Interface>() != nullptr;
}

/// The nearest object from `from` upwards with a live `Interface`, or null.
template <class Interface>
GameObject* NearestHandlerObject(const GameObject& from) {
  for (const GameObject* o = &from; o; o = o->Parent())
    if (HasHandler<Interface>(*o)) return const_cast<GameObject*>(o);
  return nullptr;
}

/// The components of `object` that are an `Interface`, kept as refs so that a
/// call may destroy the next one.
template <class Interface>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
  std::vector<Ref<Component>> out;
  for (auto& c : object.Components())
    if (c->IsAlive() && dynamic_cast<Interface*>(c.get())) out.emplace_back(c.get());
  return out;
}

/// A handler as a ref to its component and the interface it is; the interface
/// may be used while the ref reads alive.
template <class Interface>
struct HandlerRef {
  Ref<Component> component;
  Interface* handler;
};

/// The handlers of `object` into `out` (emptied first), which a caller keeps to
/// reuse its room.
template <class Interface>
void HandlersOn(const GameObject& object, std::vector<HandlerRef<Interface>>& out) {
  out.clear();
  object.ForEachComponentAs<Interface>(
      [&](Component& component, Interface& handler) { out.push_back({Ref<Component>(&component), &handler}); });
}

}  // namespace engine
