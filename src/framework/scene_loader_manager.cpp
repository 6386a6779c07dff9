/*
 * Starts a scene load, raises the funnel's start step and waits for the load before raising the
 * finish step.
 */
#include "framework/scene_loader_manager.h"

#include "engine/scene/world.h"

namespace Tervalo::GameFramework::UI {

engine::Task<> SceneLoaderManager::LoadSceneByName(std::string name, bool) {
  const engine::Ref<SceneLoaderManager> self(this);
  engine::World& world = GetWorld();
  engine::Task<bool> load = world.LoadScene(std::move(name));
  LogMainGamePlayStartLoading();
  co_await engine::WaitUntil([&load] { return load.Done(); });
  // The manager may be destroyed during the wait.
  if (self) OnSceneLoaded();
}

}  // namespace Tervalo::GameFramework::UI
