// The base of behaviour attached to a `GameObject`.
//
// Hooks, in the order a component meets them: `Awake` once its whole template
// has been built and wired; `OnEnable` whenever it becomes active and enabled;
// `Start` before its first update; then each frame `FixedUpdate` (0 or more
// times), `Update` and `LateUpdate`; `OnDisable` and finally `OnDestroy`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& Owner() const { return *owner; }
  Transform& transform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active with all its parents, and not destroyed.
  bool IsActiveAndEnabled() const;

  /// Destroys this component alone; its object and siblings stay.
  void DestroySelf();

  /// Owns `task`: it ends when this component is destroyed, and goes on while it
  /// is inactive.
  void Run(Task<> task);
  /// Owns a frame-stepped routine: it also ends when the component is deactivated.
  void StartRoutine(Task<> routine);
  void StopRoutines();

  /// A sibling component of type T, or null. Defined in game_object.h, which a
  /// file that calls it includes.
  template <class T>
  T* Get() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The empty frame hooks tell the world that a component has none of its own,
  // and the world calls them no more: an override never calls them.
  virtual void Update(float dt) { emptyHooks |= kEmptyUpdate; }
  virtual void FixedUpdate(float dt) { emptyHooks |= kEmptyFixedUpdate; }
  virtual void LateUpdate(float dt) { emptyHooks |= kEmptyLateUpdate; }
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  void Kill();                    // dead at once; hooks and tasks end
  void SetEnabledState(bool on);  // runs OnEnable / OnDisable on a change
  void PruneTasks(std::vector<Task<>>& list);

  static constexpr uint8_t kEmptyUpdate = 1;
  static constexpr uint8_t kEmptyFixedUpdate = 2;
  static constexpr uint8_t kEmptyLateUpdate = 4;

  GameObject* owner = nullptr;
  uint8_t emptyHooks = 0;  // the frame hooks found to be the empty defaults
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledState = false;  // whether OnEnable has run without an OnDisable since
  std::vector<Task<>> tasks;
  std::vector<Task<>> routines;
};

}  // namespace engine
