// The tables that ship with the game, in the assets folder under data/: the
// level, price and boss tables (in the order of ConfigManager::ConfigName), the
// environment table, and the master database built from the hero and group tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/master/memory_database.h"
#include "data/tables/config_manager.h"

namespace engine {
class Assets;
}

namespace Tervalo::GameFramework {

inline constexpr const char* kLevelTablePath = "data/level_config.csv";
inline constexpr const char* kPurchaseTablePath = "data/purchase_config.csv";
inline constexpr const char* kBossTablePath = "data/boss_config.csv";
inline constexpr const char* kEnvironmentTablePath = "data/envi_config.csv";
inline constexpr const char* kPackagedDatabasePath = "data/db.dat";

/// The packaged tables for `ConfigManagerBase::listCofData`: level, price, boss,
/// environment. A table whose file is missing or refused is logged and left empty.
std::vector<ConfigData> LoadPackagedConfigs(const engine::Assets& assets);

/// The packaged master database, or null with the reason in `error` when it
/// cannot be read or the game could not run on it.
std::shared_ptr<Quorbel::Data::MemoryDatabase> LoadPackagedDatabase(const engine::Assets& assets, std::string& error);

}  // namespace Tervalo::GameFramework
