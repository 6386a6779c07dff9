/*
 * Reads the shipped files through Assets and turns them into tables and the master database. A
 * table that fails is logged and still returned, while a database that fails comes back as null
 * with its reason.
 */
#include "data/tables/packaged_tables.h"

#include "data/master/playable_database.h"
#include "data/tables/level_data.h"
#include "data/tables/place_data.h"
#include "data/tables/purchase_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Tervalo::GameFramework {

namespace {

// The entry is returned with its table even on failure, so later tables keep their positions.
// Refused text still stays in textAsset.
ConfigData Packaged(const engine::Assets& assets, const char* path, std::shared_ptr<ConfigTable> table) {
  std::string error;
  std::optional<std::string> text = assets.ReadText(path, &error);
  if (!text)
    engine::LogError(std::string("[ConfigManager]") + error);
  else if (!table->SetDataFromText(*text))
    engine::LogError(std::string("[ConfigManager]") + path + " has no rows the game can use");
  return {.textAsset = text.value_or(""), .config = std::move(table)};
}

}  // namespace

std::vector<ConfigData> LoadPackagedConfigs(const engine::Assets& assets) {
  // The order is a contract: ConfigName values 0 to 2 index this list. The environment table at 3
  // has no ConfigName and is reached by its type or by position.
  std::vector<ConfigData> out;
  out.push_back(Packaged(assets, kLevelTablePath, std::make_shared<LevelDataCollection>()));
  out.push_back(Packaged(assets, kPurchaseTablePath, std::make_shared<PurchaseCollection>()));
  out.push_back(Packaged(assets, kBossTablePath, std::make_shared<BossDataCollection>()));
  out.push_back(Packaged(assets, kEnvironmentTablePath, std::make_shared<EnviDataCollection>()));
  return out;
}

std::shared_ptr<Quorbel::Data::MemoryDatabase> LoadPackagedDatabase(const engine::Assets& assets, std::string& error) {
  auto bytes = assets.ReadBytes(kPackagedDatabasePath, &error);
  if (!bytes) return nullptr;
  return Quorbel::Data::BuildPlayableDatabase(*bytes, error);
}

}  // namespace Tervalo::GameFramework
