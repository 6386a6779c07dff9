/*
 * Finds the scene's table holder, runs named operations on its tables and loads the online ones.
 * The ConfigName value is used directly as a position in listCofData, and a position without a
 * table is left alone. PreloadOnlineConfig fills the separate listOnlCofData and needs
 * dataAssetLoader set beforehand.
 */
#include "data/tables/config_manager.h"

#include <stdexcept>

#include "data/online/remote_config_values.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

std::string_view ConfigNameText(ConfigManagerConfigName name) {
  switch (name) {
    case ConfigManagerConfigName::LevelConfig:
      return "LevelConfig";
    case ConfigManagerConfigName::PurchaseConfig:
      return "PurchaseConfig";
    case ConfigManagerConfigName::BossConfig:
      return "BossConfig";
  }
  // Reached only by a value outside the three enumerators.
  return {};
}

ConfigManagerBase* ConfigManagerBase::Find(const engine::World& world) {
  return world.FindObjectOfType<ConfigManagerBase>(true);
}

std::optional<bool> ConfigManagerBase::InvokeConfigMethod(ConfigName configName, std::string_view methodName,
                                                          std::span<const std::string> parameters) {
  const auto index = static_cast<size_t>(configName);
  if (index >= listCofData.size() || !listCofData[index].config) return std::nullopt;
  return listCofData[index].config->Invoke(methodName, parameters);
}

// Swaps the pointer, not the rows: whoever already holds the old table keeps it with its rows,
// unlike SetDataFromText, which changes the shared table itself.
void ConfigManagerBase::CreateNewScriptableConfig(ConfigName configName, std::string_view configText) {
  const auto index = static_cast<size_t>(configName);
  if (index >= listCofData.size() || !listCofData[index].config) return;
  TablePtr fresh = listCofData[index].config->CreateEmpty();
  // No table of the game reads JSON, so the text has nothing to fill.
  const std::string args[] = {std::string(configText)};
  fresh->Invoke("SetDataFromJson", args);
  listCofData[index].config = std::move(fresh);
}

engine::Task<> ConfigManagerBase::PreloadOnlineConfig() {
  const auto* remote = GetWorld().Service<Tervalo::GameFramework::RemoteConfigValues>();
  for (OnlineConfigData& entry : listOnlCofData) {
    // The key doubles as the fallback, so an entry with no announced value is loaded from the
    // address spelled like its remoteKey.
    const std::string address =
        remote ? remote->GetStringValueRemoteConfig(entry.remoteKey, entry.remoteKey) : entry.remoteKey;
    TablePtr loaded;
    try {
      if (!dataAssetLoader) throw std::runtime_error("no data asset loader");
      loaded = co_await dataAssetLoader(address);
    } catch (const std::exception& e) {
      engine::LogError(std::string("[ConfigManager]") + e.what());
    }
    // The second attempt stands outside the handler because co_await is not allowed inside a catch
    // block.
    if (!loaded && dataAssetLoader) {
      try {
        loaded = co_await dataAssetLoader(entry.localKey);
      } catch (const std::exception& e) {
        engine::LogError(std::string("[ConfigManager]") + e.what());
      }
    }
    // Assigned even when both attempts failed, so the entry then holds null and GetOnlineConfig
    // passes over it.
    entry.config = std::move(loaded);
  }
}
