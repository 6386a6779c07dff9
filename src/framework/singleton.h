// Singleton bases for components of which one instance per concrete type is
// reached through `T::Instance()`. Each is parameterised by the concrete class
// itself (`class GameMaster : public MonoSingleton<GameMaster>`), and its state
// lives per world (see `SingletonRegistry`), never in process-wide statics.
//
// - `MonoSingleton<T>`: persistent. The first registered instance wins and a
//   later duplicate component destroys itself with a warning; an instance that
//   registers at the root of its scene before anyone asked for it survives scene
//   loads; with no instance, the getter searches the loaded scenes and, failing
//   that, creates one on a new root object.
// - `NonPersistentSingleton<T>`: scene-local. Searched for and created on demand
//   like the first, a duplicate goes silently, and nothing survives scene loads.
// - `SingletonMonoNoAutoGen<T>`: find-only. Searched for once and cached, never
//   created; it answers nothing once the app is quitting.
//
// Registration happens in `Awake`. A subclass with an `Awake` of its own calls
// the base's first, or it does not register at all. Likewise a subclass with its
// own `OnApplicationQuit` replaces the base's, and its instance is then kept
// when the app quits.
//
// Main thread only. The getters return a pointer for immediate use: keep a
// `Ref<T>` across frames.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/singleton_registry.h"
#include "framework/type_name.h"

namespace singleton_detail {

using Tervalo::GameFramework::SingletonRegistry;
using Tervalo::GameFramework::SingletonSlot;

template <class T>
SingletonSlot& SlotOf(engine::World& world) {
  return SingletonRegistry::Of(world).Slot(typeid(T));
}

/// The slot if the world has a registry; quitting never makes one.
template <class T>
SingletonSlot* FindSlot(engine::World& world) {
  SingletonRegistry* registry = SingletonRegistry::Find(world);
  return registry ? &registry->Slot(typeid(T)) : nullptr;
}

/// The plain test: only a slot that was never filled (or was emptied) is absent;
/// an instance that has been destroyed since still counts as present.
inline bool HoldsAny(const SingletonSlot& slot) { return slot.instance.Handle().generation != 0; }

}  // namespace singleton_detail

template <class T>
class MonoSingleton : public engine::Component {
 public:
  /// The registered instance of the current world, searched for and, failing
  /// that, created first. Null only when there is no world or creation failed.
  static T* Instance() {
    engine::World* world = engine::World::Current();
    return world ? Instance(*world) : nullptr;
  }
  static T* Instance(engine::World& world);
  /// Whether the getter had to create the instance.
  static bool IsTemporaryInstance() {
    engine::World* world = engine::World::Current();
    return world && singleton_detail::SlotOf<T>(*world).temporary;
  }

 protected:
  /// Runs once per run, on the first instance that registers before anyone
  /// asked the getter.
  virtual void InitSingleTon() {}

  void Awake() override { RegisterSingleton(); }
  void OnApplicationQuit() override {
    if (auto* slot = singleton_detail::FindSlot<T>(GetWorld())) slot->instance.Reset();
  }

 private:
  void RegisterSingleton();
};

template <class T>
T* MonoSingleton<T>::Instance(engine::World& world) {
  using namespace Tervalo::GameFramework;
  SingletonSlot& slot = singleton_detail::SlotOf<T>(world);
  if (engine::Component* live = slot.instance.Get()) return static_cast<T*>(live);

  slot.instance = world.FindObjectOfType<T>();
  if (!slot.instance) {
    engine::LogWarning("No instance of " + FullTypeName<T>() + ", a temporary one is created.");
    slot.temporary = true;
    engine::GameObject& object = world.CreateObject("Singleton of " + ShortTypeName<T>());
    T& created = object.template Add<T>();
    // Outside a build its registration has run inside Add; within one, Awake
    // waits for the build to end, so register it now as if it had.
    if (world.Building() && created.IsAlive()) created.RegisterSingleton();
    if (created.IsAlive()) slot.instance = &created;
    if (!slot.instance) engine::LogError("Problem during the creation of " + FullTypeName<T>());
  }
  slot.initialized = true;
  return static_cast<T*>(slot.instance.Get());
}

template <class T>
void MonoSingleton<T>::RegisterSingleton() {
  using namespace Tervalo::GameFramework;
  SingletonSlot& slot = singleton_detail::SlotOf<T>(GetWorld());
  engine::Component* registered = slot.instance.Get();
  if (!registered) {
    slot.instance = this;
  } else if (registered != this) {
    engine::LogWarning("Another instance of " + FullTypeName(typeid(*this)) + " is already exist! Destroying self...");
    DestroySelf();
    return;
  }
  // Only the instance that registers before any getter call is kept alive and
  // initialised; one the getter found first lives as long as its scene.
  if (slot.initialized) return;
  if (!Owner().Parent()) GetWorld().DontDestroyOnLoad(Owner());
  slot.initialized = true;
  InitSingleTon();
}

template <class T>
class NonPersistentSingleton : public engine::Component {
 public:
  /// The registered instance of the current world, searched for and created
  /// on demand. An instance whose scene has gone reads null until the next
  /// scene's instance registers.
  static T* Instance() {
    engine::World* world = engine::World::Current();
    return world ? Instance(*world) : nullptr;
  }
  static T* Instance(engine::World& world);

 protected:
  void Awake() override {
    singleton_detail::SingletonSlot& slot = singleton_detail::SlotOf<T>(GetWorld());
    engine::Component* registered = slot.instance.Get();
    if (registered && registered != this) {
      DestroySelf();
      return;
    }
    slot.instance = this;
  }
  void OnApplicationQuit() override {
    if (auto* slot = singleton_detail::FindSlot<T>(GetWorld())) slot->instance.Reset();
  }
};

template <class T>
T* NonPersistentSingleton<T>::Instance(engine::World& world) {
  using namespace Tervalo::GameFramework;
  SingletonSlot& slot = singleton_detail::SlotOf<T>(world);
  if (singleton_detail::HoldsAny(slot)) return static_cast<T*>(slot.instance.Get());

  slot.instance = world.FindObjectOfType<T>();
  if (!singleton_detail::HoldsAny(slot)) {
    engine::LogWarning("No instance of " + FullTypeName<T>() + ", a temporary one is created.");
    engine::GameObject& object = world.CreateObject("Singleton of " + ShortTypeName<T>());
    T& created = object.template Add<T>();
    if (created.IsAlive()) slot.instance = &created;
    if (!singleton_detail::HoldsAny(slot)) engine::LogError("Problem during the creation of " + FullTypeName<T>());
  }
  return static_cast<T*>(slot.instance.Get());
}

template <class T>
class SingletonMonoNoAutoGen : public engine::Component {
 public:
  /// The instance placed in a loaded scene, found once and then cached for the
  /// run; null when there is none, and for good once the app is quitting.
  static T* Instance() {
    engine::World* world = engine::World::Current();
    return world ? Instance(*world) : nullptr;
  }
  static T* Instance(engine::World& world) {
    singleton_detail::SingletonSlot& slot = singleton_detail::SlotOf<T>(world);
    if (slot.quitting || world.Quitting()) return nullptr;
    if (!singleton_detail::HoldsAny(slot)) slot.instance = world.FindObjectOfType<T>();
    return static_cast<T*>(slot.instance.Get());
  }
  /// Whether the cached instance is still alive; never searches.
  static bool IsInstanceValid() {
    engine::World* world = engine::World::Current();
    return world && singleton_detail::SlotOf<T>(*world).instance;
  }

 protected:
  void OnApplicationQuit() override {
    if (auto* slot = singleton_detail::FindSlot<T>(GetWorld())) slot->quitting = true;
  }
};
