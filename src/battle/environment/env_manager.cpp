/*
 * Turns a level number into an environment address and loads the asset behind it.
 * GetEnvironmentData gathers the table and the block size, EnvironmentAddress does the arithmetic
 * without touching the world, and Load fetches the result. The bonus path skips the table and goes
 * straight to Load. A missing table or hub falls back to defaults, while a missing asset manager
 * gives null.
 */
#include "battle/environment/env_manager.h"

#include "core/hub/game_master.h"
#include "data/tables/config_manager.h"
#include "data/tables/place_data.h"
#include "engine/core/log.h"
#include "framework/asset_manager.h"

namespace Quorbel {

std::string EnvManager::EnvironmentAddress(const Tervalo::GameFramework::EnviDataCollection* table, int levelNumber,
                                           int levelsPerEnvironment) {
  std::string id(kFallbackId);
  if (!table || table->Count() == 0) {
    engine::LogError("The environment table is missing or empty");
  } else {
    // The block size is a divisor below, so zero must not get through.
    if (levelsPerEnvironment < 1) levelsPerEnvironment = kDefaultLevelsPerEnvironment;
    // Integer division groups the levels: with blocks of 10, level 25 gives index 2, and in a
    // table of 2 rows that wraps to position 0, the first row.
    const int index = (levelNumber - 1) / levelsPerEnvironment;
    const int position = index % table->Count();
    if (const auto* row = table->At(position); row && !row->Id.empty()) id = row->Id;
  }
  return std::string(PREFIX) + id;
}

engine::Task<std::shared_ptr<const EnvironmentData>> EnvManager::GetEnvironmentData(int levelNumber) {
  engine::World& world = GetWorld();
  const ConfigManagerBase* tables = ConfigManagerBase::Instance(world);
  const auto table = tables ? tables->GetConfig<Tervalo::GameFramework::EnviDataCollection>() : nullptr;
  const GameMaster* hub = GameMaster::Instance(world);
  const int perEnvironment = hub ? hub->OneMapLevel() : kDefaultLevelsPerEnvironment;
  co_return co_await Load(EnvironmentAddress(table.get(), levelNumber, perEnvironment));
}

engine::Task<std::shared_ptr<const EnvironmentData>> EnvManager::GetBonusEnvironment() {
  co_return co_await Load(std::string(PREFIX) + std::string(kBonusId));
}

engine::Task<std::shared_ptr<const EnvironmentData>> EnvManager::Load(std::string address) {
  engine::LogInfo("====Load EnvironmentData from addressable: " + address);
  auto* assets = Tervalo::GameFramework::AssetManager::Instance(GetWorld());
  if (!assets) {
    engine::LogError("No AssetManager to load " + address + " from");
    co_return nullptr;
  }
  const engine::Ref<Tervalo::GameFramework::AssetManager> loader(assets);
  std::shared_ptr<EnvironmentData> loaded = co_await loader->LoadAsset<EnvironmentData>(std::move(address));
  co_return loaded;
}

}  // namespace Quorbel
