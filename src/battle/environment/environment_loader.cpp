/*
 * Runs the load as a coroutine, then stores the environment, colours the materials and raises the
 * flag, in that order. The virtual GetEnvironmentData is the one step the bonus loader replaces.
 */
#include "battle/environment/environment_loader.h"

#include <exception>

#include "battle/environment/env_manager.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

void EnvironmentLoader::InitEnvironment(int levelNumber) { Run(LoadEnvironment(levelNumber)); }

engine::Task<> EnvironmentLoader::LoadEnvironment(int levelNumber) {
  const engine::Ref<EnvironmentLoader> self(this);
  std::shared_ptr<const EnvironmentData> loaded;
  // The level waits for this flag, so no failure may keep it from being set.
  try {
    loaded = co_await GetEnvironmentData(levelNumber);
  } catch (const std::exception& e) {
    engine::LogError(std::string("The environment did not load: ") + e.what());
  }
  // The component may have been destroyed while the load was suspended, so no member may be
  // touched before this check.
  if (!self) co_return;
  data = std::move(loaded);
  if (data) data->InitMaterials(materials);
  // Set last, so whoever sees the flag also finds the data stored and the colours applied.
  isDataLoaded = true;
}

engine::GameObject* EnvironmentLoader::Instantiate() {
  if (!data || !data->envTemplate) return nullptr;
  return &Tervalo::GameFramework::Instantiate(GetWorld(), data->envTemplate, &Owner());
}

engine::Task<std::shared_ptr<const EnvironmentData>> EnvironmentLoader::GetEnvironmentData(int levelNumber) {
  EnvManager* manager = EnvManager::Instance(GetWorld());
  // Null here still lets LoadEnvironment finish and raise the flag.
  if (!manager) co_return nullptr;
  co_return co_await manager->GetEnvironmentData(levelNumber);
}

engine::Task<std::shared_ptr<const EnvironmentData>> BonusEnvironmentLoader::GetEnvironmentData(int) {
  EnvManager* manager = EnvManager::Instance(GetWorld());
  if (!manager) co_return nullptr;
  co_return co_await manager->GetBonusEnvironment();
}

}  // namespace Quorbel
