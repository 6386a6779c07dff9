// A second table holder for JSON tables keyed by name, built from remote
// configuration (the key is the table's name) or from packaged text, and kept
// for the rest of the run. Nothing in the game uses it yet.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/online/remote_config_values.h"
#include "data/tables/json_helper.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

/// A JSON object of records: member names are the keys. `Record` reads itself
/// with `static Record FromJson(std::string_view)`.
template <class Record>
class ConfigBaseV2 {
 public:
  /// The record under `key`, or null.
  const Record* At(const std::string& key) const {
    if (!records) return nullptr;
    auto it = records->find(key);
    return it == records->end() ? nullptr : &it->second;
  }
  void Set(const std::string& key, Record value) {
    if (records) (*records)[key] = std::move(value);
  }
  int Count() const { return records ? static_cast<int>(records->size()) : 0; }
  /// Throws std::runtime_error for text that is not a JSON object.
  void LoadData(std::string_view jsonData) {
    auto members = JsonHelper::MembersOf(jsonData);
    if (!members) throw std::runtime_error("the table text is not a JSON object");
    std::map<std::string, Record> read;
    for (const auto& [key, text] : *members) read.emplace(key, Record::FromJson(text));
    records = std::move(read);
  }

  std::optional<std::map<std::string, Record>> records;
};

struct ConfigDataV2 {
  std::string textAsset;
  std::string configName;  // the name of the table it feeds
};

struct ABTestConfigDataV2 {
  std::string name;
  std::vector<ConfigDataV2> listCofData;
};

class ConfigManagerV2 : public engine::Component {
 public:
  /// The table named `T::kConfigName`: cached, else from remote configuration,
  /// else from the first packaged text that builds. Null when none does.
  template <class T>
  std::shared_ptr<T> GetConfig() {
    const std::string key(T::kConfigName);
    if (auto it = cachedConfig.find(key); it != cachedConfig.end()) return std::static_pointer_cast<T>(it->second);
    const auto* remote = GetWorld().Service<RemoteConfigValues>();
    if (const std::string text = remote ? remote->GetStringValueRemoteConfig(key, "") : ""; !text.empty())
      if (auto table = Build<T>(text)) return Cache(cachedConfig, key, table);
    for (const ConfigDataV2& entry : listCofData)
      if (entry.configName == key)
        if (auto table = Build<T>(entry.textAsset)) return Cache(cachedConfig, key, table);
    return nullptr;
  }

  /// The table named `T::kConfigName` of variant `ab`, or null.
  template <class T>
  std::shared_ptr<T> GetABTestConfig(const std::string& ab) {
    const std::string key(T::kConfigName);
    auto& cached = cachedABTestConfig[ab];
    if (auto it = cached.find(key); it != cached.end()) return std::static_pointer_cast<T>(it->second);
    for (const ABTestConfigDataV2& variant : listAbTestCofData) {
      if (variant.name != ab || variant.listCofData.empty()) continue;
      for (const ConfigDataV2& entry : variant.listCofData) {
        if (entry.configName != key) continue;
        if (auto table = Build<T>(entry.textAsset)) return Cache(cached, key, table);
        break;
      }
    }
    return nullptr;
  }

  std::vector<ConfigDataV2> listCofData;
  std::vector<ABTestConfigDataV2> listAbTestCofData;

 private:
  using Cached = std::map<std::string, std::shared_ptr<void>>;

  template <class T>
  static std::shared_ptr<T> Build(std::string_view text) {
    try {
      auto table = std::make_shared<T>();
      table->LoadData(text);
      return table;
    } catch (const std::exception& e) {
      engine::LogError(std::string("[GetConfig]") + e.what());
      return nullptr;
    }
  }
  template <class T>
  static std::shared_ptr<T> Cache(Cached& cache, const std::string& key, std::shared_ptr<T> table) {
    cache[key] = table;
    return table;
  }

  Cached cachedConfig;
  std::map<std::string, Cached> cachedABTestConfig;
};

}  // namespace Tervalo::GameFramework
