/*
 * Runs the frame and decides when components wake, start and are freed. A registered component
 * wakes at once, or when the outermost build ends; it starts in the first `Step` that finds it
 * active, and only then gets frame hooks. Objects own the components while the lists here merely
 * point at them, so dead entries must leave those lists before the memory is released. `Step`,
 * `SetPaused`, `Quit` and `DestroyAll` first make this world's scheduler current, as another world
 * may have been current on the thread.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
thread_local World* currentWorld = nullptr;
}  // namespace

// Whether the frame loop calls `c`'s hooks: started, and active and enabled.
// Inline here, as the loop asks it of every component three times a frame.
bool World::Runs(const Component& c) {
  // `started` is set in `RunStarts`, so a component created later in a frame gets no frame hook
  // until the next one.
  return c.started && c.IsAlive() && c.enabled && c.owner && c.owner->IsAlive() && c.owner->activeInTree;
}

World* World::Current() { return currentWorld; }

World::World(uint64_t seed)
    : random(seed),
      persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene(std::make_unique<Scene>("Untitled")) {
  // Worlds on a thread form a stack through `previous`, so they must be destroyed in the reverse
  // order of their creation.
  previous = currentWorld;
  currentWorld = this;
  Scheduler::SetCurrent(&scheduler);
}

World::~World() {
  DestroyAll();  // objects first, while the scheduler still hears their tasks leave
  activeScene.reset();
  persistentScene.reset();
  currentWorld = previous;
  Scheduler::SetCurrent(previous ? &previous->scheduler : nullptr);
}

void World::DestroyAll() {
  Scheduler::SetCurrent(&scheduler);
  for (auto* scene : {activeScene.get(), persistentScene.get()}) {
    while (!scene->roots.empty()) scene->roots.back()->Destroy();
  }
  FreeDead();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    ref.parent = parent;
    // The flag starts out true, so without this a child of an inactive parent would count as
    // active.
    ref.activeInTree = parent->activeInTree;
    parent->children.push_back(std::move(object));
  } else {
    ref.scene = activeScene.get();
    activeScene->roots.push_back(std::move(object));
  }
  return ref;
}

void World::EndBuild() {
  // Builds nest: at depth 2 the first call only lowers it to 1, and the outermost one wakes
  // everything gathered.
  if (--buildDepth > 0) return;
  // A hook may build templates of its own; those wake in their own batch.
  std::vector<Component*> batch;
  batch.swap(pendingAwake);
  for (Component* c : batch)
    if (c->IsAlive() && !c->awoken) RunAwake(*c);
}

// Built at the first request by casting every registered component; afterwards `Register` adds to
// it and `FreeDead` prunes it. Each list is held by pointer, so a returned reference survives the
// growth of `typeIndex`.
World::TypedList& World::TypeIndex(const void* tag, Cast cast) const {
  for (auto& list : typeIndex)
    if (list->tag == tag) return *list;
  auto list = std::make_unique<TypedList>(TypedList{tag, cast, {}});
  for (Component* c : components)
    if (void* as = cast(c)) list->entries.push_back({c, as});
  typeIndex.push_back(std::move(list));
  return *typeIndex.back();
}

void World::Register(Component& component) {
  components.push_back(&component);
  for (auto& list : typeIndex)
    if (void* as = list->cast(&component)) list->entries.push_back({&component, as});
  if (buildDepth > 0) {
    pendingAwake.push_back(&component);
  } else {
    RunAwake(component);
  }
}

void World::RunAwake(Component& c) {
  // Set before `Awake`, so that a `SetEnabled` made inside it takes effect. A component that
  // switches itself off there gets no `OnEnable` below, but stays queued for its start.
  c.awoken = true;
  pendingStart.emplace_back(&c);
  c.Awake();
  if (c.IsActiveAndEnabled()) c.SetEnabledState(true);
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Scenes own only roots, so a child takes its whole tree along.
  GameObject& root = object.Root();
  if (root.scene == persistentScene.get()) return;
  auto& list = root.scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &root; });
  // A destroyed root has already left the list.
  if (it == list.end()) return;
  std::unique_ptr<GameObject> moved = std::move(*it);
  list.erase(it);
  root.scene = persistentScene.get();
  persistentScene->roots.push_back(std::move(moved));
}

bool World::IsPersistent(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  return root->GetScene() == persistentScene.get();
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto* scene : {persistentScene.get(), activeScene.get()})
    for (auto& root : scene->roots)
      if (root->IsAlive()) out.push_back(root.get());
  return out;
}

void World::RegisterScene(std::string name, SceneBuilder build) { sceneBuilders[std::move(name)] = std::move(build); }

Task<bool> World::LoadScene(std::string name) {
  auto it = sceneBuilders.find(name);
  if (it == sceneBuilders.end()) {
    LogError("Scene '" + name + "' is not registered");
    co_return false;
  }
  // Copied before the wait, during which the same name may be registered again with another
  // builder.
  SceneBuilder build = it->second;
  co_await NextFrame();
  // The old scene goes; what was kept alive across loads stays.
  while (!activeScene->roots.empty()) activeScene->roots.back()->Destroy();
  activeScene->name = name;
  // Everything the builder makes wakes together at `EndBuild`, so an `Awake` can find objects
  // built after its own.
  BeginBuild();
  build(*this);
  EndBuild();
  co_return true;
}

int World::AddSystem(Phase phase, std::function<void(float)> system) {
  systems.push_back({nextSystemId, phase, std::move(system)});
  return nextSystemId++;
}

void World::RemoveSystem(int id) {
  std::erase_if(systems, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(Phase phase, float dt) {
  for (size_t i = 0; i < systems.size(); ++i)
    if (systems[i].phase == phase) {
      auto run = systems[i].run;  // a system may remove itself
      run(dt);
    }
}

void World::RunStarts() {
  // Starts may create components, whose starts then run in the next frame.
  // The list is swapped with one kept for the purpose, so that neither gives up its room.
  std::vector<Ref<Component>>& due = startsDue;
  due.clear();
  due.swap(pendingStart);
  for (auto& ref : due) {
    Component* c = ref.Get();
    if (!c || c->started) continue;
    if (!c->IsActiveAndEnabled()) {
      // Goes into the list emptied by the swap, so it is tried again next frame and not in this
      // loop.
      pendingStart.push_back(ref);  // an inactive component starts once it is active
      continue;
    }
    c->started = true;
    c->Start();
  }
  due.clear();
}

Scheduler::Clock World::SchedulerClock() const { return {time.time, time.unscaledTime, time.frameCount}; }

void World::Step(float seconds) {
  Scheduler::SetCurrent(&scheduler);
  // A negative step counts as 0 and a long stall is cut, which also limits how many fixed steps
  // one frame can owe at a given time scale.
  const float real = std::clamp(seconds, 0.0f, Time::kMaxStep);
  time.frameCount++;
  time.unscaledDeltaTime = real;
  time.deltaTime = real * time.timeScale;
  time.unscaledTime += real;
  time.time += time.deltaTime;

  scheduler.SetClock(SchedulerClock());
  input.BeginFrame();
  posted.RunAll();
  RunSystems(Phase::Input, time.unscaledDeltaTime);
  RunStarts();

  fixedAccumulator += time.deltaTime;
  // With a fixed step of 0.02 and 0.05 gathered, this runs twice and leaves about 0.01 for the
  // next frame. At time scale 0 nothing is gathered.
  while (fixedAccumulator >= time.fixedDeltaTime) {
    fixedAccumulator -= time.fixedDeltaTime;
    // Hooks may register components, which are appended past this count. Dead ones stay listed
    // until `FreeDead`, so the indices hold during the walk.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i)
      if (!(components[i]->emptyHooks & Component::kEmptyFixedUpdate) && Runs(*components[i]))
        components[i]->FixedUpdate(time.fixedDeltaTime);
    RunSystems(Phase::FixedStep, time.fixedDeltaTime);
  }

  const size_t count = components.size();
  // The empty default `Update` sets its bit when first called, so from the next frame on the
  // component is passed over before the longer test in `Runs`.
  for (size_t i = 0; i < count; ++i)
    if (!(components[i]->emptyHooks & Component::kEmptyUpdate) && Runs(*components[i]))
      components[i]->Update(time.deltaTime);

  // Due tasks and the two system phases come between `Update` and `LateUpdate`, so that
  // `LateUpdate` sees the results of all three.
  scheduler.RunDue(SchedulerClock());
  RunSystems(Phase::Animate, time.deltaTime);
  RunSystems(Phase::PreLate, time.deltaTime);

  const size_t lateCount = components.size();
  for (size_t i = 0; i < lateCount; ++i)
    if (!(components[i]->emptyHooks & Component::kEmptyLateUpdate) && Runs(*components[i]))
      components[i]->LateUpdate(time.deltaTime);

  scheduler.RunEndOfFrame(SchedulerClock());
  FreeDead();
}

void World::SetPaused(bool value) {
  if (paused == value) return;
  paused = value;
  Scheduler::SetCurrent(&scheduler);
  const size_t count = components.size();
  // Disabled and inactive components are told too; only those not yet awake or already dead are
  // left out.
  for (size_t i = 0; i < count; ++i)
    if (components[i]->awoken && components[i]->IsAlive()) components[i]->OnApplicationPause(value);
}

void World::Quit() {
  if (quitting) return;
  quitting = true;
  Scheduler::SetCurrent(&scheduler);
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i)
    if (components[i]->awoken && components[i]->IsAlive()) components[i]->OnApplicationQuit();
}

void World::FreeDead() {
  // The test reads the component itself, so these lists must be pruned while the dead are still in
  // memory.
  std::erase_if(components, [](Component* c) { return !c->IsAlive(); });
  for (auto& list : typeIndex)
    std::erase_if(list->entries, [](const TypedEntry& e) { return !e.component->IsAlive(); });
  std::erase_if(pendingAwake, [](Component* c) { return !c->IsAlive(); });
  // Freeing may destroy tasks whose frames own more objects; loop until quiet.
  // The lists being freed are swapped with kept ones, so that none gives up its room.
  while (!deadTasks.empty() || !deadComponents.empty() || !deadObjects.empty()) {
    // What a destructor buries meanwhile lands in the dead lists, not in the one being cleared,
    // and the next round takes it.
    freeingTasks.swap(deadTasks);
    freeingComponents.swap(deadComponents);
    freeingObjects.swap(deadObjects);
    freeingTasks.clear();
    freeingComponents.clear();
    freeingObjects.clear();
  }
}

}  // namespace engine
