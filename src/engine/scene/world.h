// One run of the engine: its scenes and objects, clocks, random generator, input,
// tasks and the frame loop. Everything a run owns lives here, so a test can end
// a run and start another in one process.
//
// One frame, in order: input (with the `Input` systems); work posted by other threads; start hooks; fixed
// steps at 50 Hz (each followed by the `FixedStep` systems, such as contacts);
// updates; due tasks; the `Animate` systems (animators, tweens, particles); late
// updates; end-of-frame tasks; freeing of what was destroyed. Drawing is not part
// of `Step`: it only reads, and may be left out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

/// Frame phases that engine systems attach to.
enum class Phase {
  Input,      // after input and posted work, before start hooks (UI and world pointer events)
  FixedStep,  // after each fixed step's FixedUpdate calls
  Animate,    // after due tasks, before late updates
  PreLate,    // just before late updates (camera blends)
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world that runs on this thread (the last one made), or null.
  static World* Current();

  Time time;
  Random random;
  Input input;
  MainThreadQueue posted;

  // ---- objects -----------------------------------------------------------
  /// A new root object in the active scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// Builds a template: a new object filled by `build`, whose creation and enable
  /// hooks run once `build` has returned.
  template <class Build>
  GameObject& Instantiate(std::string name, Build&& build, GameObject* parent = nullptr) {
    BeginBuild();
    GameObject& root = CreateObject(std::move(name), parent);
    build(root);
    EndBuild();
    return root;
  }
  void BeginBuild() { ++buildDepth; }
  void EndBuild();
  bool Building() const { return buildDepth > 0; }

  /// Keeps the root of `object` alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  bool IsPersistent(const GameObject& object) const;

  /// The first live component of type T on an active object of a loaded scene.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachObjectOfType<T>([&](T& t) { return found = &t, false; }, includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObjectOfType<T>([&](T& t) { out.push_back(&t); }, includeInactive);
    return out;
  }
  /// Calls `visit` with every live component of type T on an active object, in
  /// creation order, as `FindObjectsOfType` would list them, gathering nothing. A
  /// `visit` that returns false stops the walk. Components made during the walk
  /// are not visited; those destroyed during it are skipped.
  template <class T, class Visit>
  void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const {
    const std::vector<TypedEntry>& list = TypeIndex(&kTypeTag<T>, &CastTo<T>).entries;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
      const TypedEntry entry = list[i];
      if (!entry.component->IsAlive() || !(includeInactive || entry.component->IsActiveAndEnabled())) continue;
      if constexpr (std::is_same_v<decltype(visit(*static_cast<T*>(entry.as))), bool>) {
        if (!visit(*static_cast<T*>(entry.as))) return;
      } else {
        visit(*static_cast<T*>(entry.as));
      }
    }
  }
  /// Root objects of every loaded scene, the persistent one first.
  std::vector<GameObject*> RootObjects() const;

  // ---- scenes ------------------------------------------------------------
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, SceneBuilder build);
  bool HasScene(const std::string& name) const { return sceneBuilders.contains(name); }
  /// Loads a scene in place of the active one; completes in a later frame, once
  /// the new scene has been built. An unknown name logs an error and loads nothing.
  Task<bool> LoadScene(std::string name);
  Scene& ActiveScene() { return *activeScene; }
  Scene& PersistentScene() { return *persistentScene; }

  // ---- the frame loop ----------------------------------------------------
  /// Destroys every object of every scene and frees them: the end of a run,
  /// while the services that objects may call on their way out still stand.
  void DestroyAll();

  /// Runs one frame of `seconds` (capped at `Time::kMaxStep`).
  void Step(float seconds);
  /// Runs work in a frame phase; the returned id removes it.
  int AddSystem(Phase phase, std::function<void(float dt)> system);
  void RemoveSystem(int id);

  /// The app went to the background (true) or came back (false).
  void SetPaused(bool value);
  bool Paused() const { return paused; }
  /// The app quits: every component hears it once.
  void Quit();
  bool Quitting() const { return quitting; }

  // ---- services ----------------------------------------------------------
  /// Engine services of this run (assets, images, audio, views...), by type.
  /// The world does not own them; whoever provides one keeps it alive longer.
  template <class T>
  void Provide(T* service) {
    services[typeid(T).name()] = service;
  }
  template <class T>
  T* Service() const {
    // Looked up by the name as it is: no key string is made on the way.
    auto it = services.find(std::string_view(typeid(T).name()));
    return it == services.end() ? nullptr : static_cast<T*>(it->second);
  }

  Scheduler& GetScheduler() { return scheduler; }
  /// Keeps a cancelled task until the end of the frame, when it is freed.
  void Bury(Task<> task) { deadTasks.push_back(std::move(task)); }

 private:
  friend class GameObject;
  friend class Component;

  // The live components of one type, in creation order: made on the first
  // question about that type, then kept as components come and go, so that a
  // question touches only the components it is about.
  struct TypedEntry {
    Component* component;
    void* as;  // the component as the type asked about
  };
  using Cast = void* (*)(Component*);
  struct TypedList {
    const void* tag;
    Cast cast;
    std::vector<TypedEntry> entries;
  };
  template <class T>
  static constexpr char kTypeTag = 0;  // its address names T
  template <class T>
  static void* CastTo(Component* c) {
    return dynamic_cast<T*>(c);
  }
  TypedList& TypeIndex(const void* tag, Cast cast) const;

  void Register(Component& component);
  void RunAwake(Component& component);
  void Bury(std::unique_ptr<GameObject> object) { deadObjects.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Component> component) { deadComponents.push_back(std::move(component)); }
  void RunStarts();
  void RunSystems(Phase phase, float dt);
  void FreeDead();
  Scheduler::Clock SchedulerClock() const;

  Scheduler scheduler;
  std::unique_ptr<Scene> persistentScene;
  std::unique_ptr<Scene> activeScene;
  std::map<std::string, SceneBuilder> sceneBuilders;
  std::map<std::string, void*, std::less<>> services;

  std::vector<Component*> components;                         // every live component, in creation order
  mutable std::vector<std::unique_ptr<TypedList>> typeIndex;  // few types: looked through in order
  std::vector<Component*> pendingAwake;
  std::vector<Ref<Component>> pendingStart;
  int buildDepth = 0;

  struct System {
    int id;
    Phase phase;
    std::function<void(float)> run;
  };
  std::vector<System> systems;
  int nextSystemId = 1;

  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Task<>> deadTasks;
  float fixedAccumulator = 0;
  bool paused = false;
  bool quitting = false;
  World* previous = nullptr;
};

}  // namespace engine
