// The holder of the tuning tables, which hands them out by type. Positions 0
// to 2 of `listCofData` hold the level, price and boss tables in the order of
// `ConfigManager::ConfigName`, whose member names also key the profile's map
// of download addresses; the online tables reach a table by that name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/config_base.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

enum class ConfigManagerConfigName { LevelConfig = 0, PurchaseConfig = 1, BossConfig = 2 };

/// "LevelConfig", "PurchaseConfig" or "BossConfig".
std::string_view ConfigNameText(ConfigManagerConfigName name);

/// A table with the CSV text it was prepared from.
struct ConfigData {
  std::string textAsset;
  std::shared_ptr<Tervalo::GameFramework::ConfigTable> config;
};

/// A table that comes from a data asset: the address announced under
/// `remoteKey`, else the one at `localKey`.
struct OnlineConfigData {
  std::string remoteKey;
  std::string localKey;
  std::shared_ptr<Tervalo::GameFramework::ConfigTable> config;
};

struct ABTestConfigData {
  std::string name;  // the variant
  std::shared_ptr<Tervalo::GameFramework::ConfigTable> config;
};

struct ABTestConfigCollection {
  std::vector<ABTestConfigData> abTestConfig;
};

class ConfigManagerBase : public engine::Component {
 public:
  using ConfigName = ConfigManagerConfigName;
  using TablePtr = std::shared_ptr<Tervalo::GameFramework::ConfigTable>;
  /// Loads a data asset by address; throws when there is none.
  using DataAssetLoader = std::function<engine::Task<TablePtr>(std::string address)>;

  /// The scene's manager, or null.
  static ConfigManagerBase* Find(const engine::World& world);

  /// The first table of type T, or null.
  template <class T>
  std::shared_ptr<T> GetConfig() const {
    for (const ConfigData& entry : listCofData)
      if (auto table = std::dynamic_pointer_cast<T>(entry.config)) return table;
    return nullptr;
  }
  /// The table at position `id` when it is a T, or null.
  template <class T>
  std::shared_ptr<T> GetConfig(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= listCofData.size()) return nullptr;
    return std::dynamic_pointer_cast<T>(listCofData[static_cast<size_t>(id)].config);
  }
  template <class T>
  std::shared_ptr<T> GetOnlineConfig() const {
    for (const OnlineConfigData& entry : listOnlCofData)
      if (auto table = std::dynamic_pointer_cast<T>(entry.config)) return table;
    return nullptr;
  }
  /// Over the collections whose first variant holds a T: the table of the first
  /// variant named `ab`.
  template <class T>
  std::shared_ptr<T> GetABTestConfig(std::string_view ab) const {
    for (const ABTestConfigCollection& collection : listAbTestCofData) {
      if (collection.abTestConfig.empty() || !std::dynamic_pointer_cast<T>(collection.abTestConfig[0].config)) continue;
      for (const ABTestConfigData& variant : collection.abTestConfig)
        if (variant.name == ab) return std::dynamic_pointer_cast<T>(variant.config);
    }
    return nullptr;
  }

  /// Calls the operation `methodName` of the table at position `configName`.
  /// Nullopt when there is no such table or operation; else the operation's result.
  std::optional<bool> InvokeConfigMethod(ConfigName configName, std::string_view methodName,
                                         std::span<const std::string> parameters);
  /// Puts a new, empty table of the same type in place of the one at `configName`.
  void CreateNewScriptableConfig(ConfigName configName, std::string_view configText);
  /// Loads each `listOnlCofData` entry's asset, one after the other.
  engine::Task<> PreloadOnlineConfig();

  std::vector<ConfigData> listCofData;
  std::vector<OnlineConfigData> listOnlCofData;
  std::vector<ABTestConfigCollection> listAbTestCofData;
  DataAssetLoader dataAssetLoader;  // for PreloadOnlineConfig
};

/// The game's manager.
class ConfigManager : public ConfigManagerBase {};
