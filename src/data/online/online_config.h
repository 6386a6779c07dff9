// Replaces the level, price and boss tables at start-up with CSV text published
// online. Remote configuration announces one address per table; a new address
// is downloaded (3 s time-out), applied and cached in the persistent data folder;
// the address of an earlier start is served from its cache, and downloaded
// again when the cache is gone or no longer applies. Tables taken from online
// data are reported to the host as in use.
//
// Bad data never replaces good: an address that is not http or https, a failed
// download, or text that the table refuses (it does not parse, or has no rows)
// leaves the packaged rows, reports nothing and keeps the old address on record,
// so the next start tries the new one again instead of serving the old cache.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/online/download_manager.h"
#include "data/tables/config_manager.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace Tervalo::GameFramework {

class OnlineDataHost;

/// One online table.
struct OnlineConfigData {
  std::string remoteKey;               // the key whose value is the table's address
  std::string fileName;                // its cache file in the persistent data folder
  ConfigManagerConfigName dataName{};  // the table it replaces
};

class OnlineConfig : public engine::Component {
 public:
  static constexpr int kRequestTimeOut = 3;  // seconds

  /// Updates every table of `onlineConfigDatas` at once; completes when all have.
  /// Needs the world's `RemoteConfigValues` and `OnlineDataHost` and the scene's
  /// `ConfigManagerBase`; without them the packaged tables stay.
  engine::Task<> GetConfig();

  std::vector<OnlineConfigData> onlineConfigDatas;
  DownloadManager downloadManager;

 private:
  struct Download {
    bool applied = false;  // the table took the text
    bool cached = false;   // and the cache file holds it
  };

  engine::Task<> SetDataFromRemote(OnlineConfigData entry);
  std::string FetchConfig(std::string_view key) const;
  bool LoadLocalData(const std::filesystem::path& path, ConfigManagerConfigName dataName);
  engine::Task<Download> LoadRemoteData(std::string url, ConfigManagerConfigName dataName, std::filesystem::path path);
  bool LoadDataToAsset(ConfigManagerConfigName dataName, std::string text);
};

}  // namespace Tervalo::GameFramework
