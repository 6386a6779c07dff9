/*
 * Runs one task per configured table and chooses for each between its cache file and a download,
 * by comparing the announced address with the one in the profile. Both ways end in
 * LoadDataToAsset, which hands the text to the scene's config manager. The host hears of a table
 * only after that call succeeds, and the profile is changed only after the cache file is written.
 */
#include "data/online/online_config.h"

#include <algorithm>
#include <cctype>

#include "data/online/backend_remote_config.h"
#include "data/online/cache_file.h"
#include "data/online/online_data_host.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

namespace {

bool IsBlank(std::string_view text) {
  // Empty text counts as blank, since all_of is true for an empty range. Taking unsigned char
  // keeps isspace defined for bytes above 127.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

engine::Task<> OnlineConfig::GetConfig() {
  std::vector<engine::Task<>> tasks;
  tasks.reserve(onlineConfigDatas.size());
  for (const OnlineConfigData& entry : onlineConfigDatas) tasks.push_back(SetDataFromRemote(entry));
  co_await engine::WhenAll(std::move(tasks));
}

std::string OnlineConfig::FetchConfig(std::string_view key) const {
  const RemoteConfigValues& remote = RemoteValuesOf(GetWorld());
  // Not being ready yields an empty address, on which SetDataFromRemote ends without a log line.
  if (!remote.IsRemoteConfigReady()) return {};
  return remote.GetStringValueRemoteConfig(key, "");
}

// The entry is taken by value because the task outlives the loop step that starts it and reads the
// entry again after the download.
engine::Task<> OnlineConfig::SetDataFromRemote(OnlineConfigData entry) {
  auto* host = GetWorld().Service<OnlineDataHost>();
  const std::string url = FetchConfig(entry.remoteKey);
  if (url.empty()) co_return;
  if (!host) {
    engine::LogError("OnlineConfig-SetDataFromRemote:no host for online data; " + entry.remoteKey + " stays packaged");
    co_return;
  }
  if (!IsValidURL(url)) {
    engine::LogWarning("OnlineConfig-SetDataFromRemote:" + entry.remoteKey + " is not an http or https address: \"" +
                       url + "\"; the packaged table serves");
    co_return;
  }
  const std::filesystem::path path = host->PersistentDataPath() / entry.fileName;
  const std::string tableName(ConfigNameText(entry.dataName));
  RemoteDataProfile* profile = host->GetUserProfile();
  // Without a profile no address vouches for the cache, so this counts as changed and leads to a
  // download.
  const bool changed = !profile || profile->GetRemoteDataURL(tableName) != url;

  // The cache belongs to the address on record; a new address never reads it.
  if (!changed && LoadLocalData(path, entry.dataName)) {
    host->AddActiveRemote(entry.remoteKey);
  } else {
    const Download got = co_await LoadRemoteData(url, entry.dataName, path);
    if (got.applied) host->AddActiveRemote(entry.remoteKey);
    // The address goes on record only once its text is in the cache.
    if (got.cached && changed && (profile = host->GetUserProfile())) {
      profile->UpdateRemoteDataURL(tableName, url);
      host->SaveUserProfile();
    }
  }
  co_await engine::EndOfFrame();
}

bool OnlineConfig::LoadLocalData(const std::filesystem::path& path, ConfigManagerConfigName dataName) {
  CacheRead read = ReadCacheFile(path);
  if (read.outcome == CacheRead::Outcome::Failed) {
    engine::LogError("OnlineConfig-LoadLocalData:" + read.error);
    return false;
  }
  // An absent cache is an ordinary case and goes unlogged, unlike the read failure above.
  if (read.outcome == CacheRead::Outcome::Missing) return false;
  std::string text(read.bytes.begin(), read.bytes.end());
  if (IsBlank(text)) return false;
  return LoadDataToAsset(dataName, std::move(text));
}

engine::Task<OnlineConfig::Download> OnlineConfig::LoadRemoteData(std::string url, ConfigManagerConfigName dataName,
                                                                  std::filesystem::path path) {
  const std::optional<std::string> text = co_await downloadManager.FetchStringData(url, kRequestTimeOut);
  if (!text || IsBlank(*text)) co_return Download{};
  // Applying comes before writing, so refused text never overwrites the cache. The table gets a
  // copy because the original is still to be written.
  if (!LoadDataToAsset(dataName, *text)) {
    engine::LogWarning("OnlineConfig-LoadRemoteData:the table refused the text of " + url +
                       "; the packaged table serves");
    co_return Download{};
  }
  // Only a warning: the file is written under the given name all the same.
  if (path.string().find(".csv") == std::string::npos)
    engine::LogWarning("OnlineConfig-SaveDataToLocal:file format is not correct, need check!!!");
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size());
  if (auto error = WriteCacheFile(path, bytes)) {
    engine::LogError("OnlineConfig-SaveDataToLocal:" + *error);
    co_return Download{.applied = true, .cached = false};
  }
  co_return Download{.applied = true, .cached = true};
}

bool OnlineConfig::LoadDataToAsset(ConfigManagerConfigName dataName, std::string text) {
  auto* manager = ConfigManagerBase::Instance(GetWorld());
  if (!manager) return false;
  const std::string args[] = {std::move(text)};
  // An empty result from the manager counts as a refusal.
  return manager->InvokeConfigMethod(dataName, ConfigTable::kSetDataFromText, args).value_or(false);
}

}  // namespace Tervalo::GameFramework
