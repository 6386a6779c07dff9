/*
 * Finds a playable database from the remote announcement, or gives null at whichever step fails.
 * GetDataBase parses the announcement, asks LoadFromLocal for the cached copy, and goes on to
 * FetchData only when that gives nothing. Both routes pass through IsSameHash before
 * BuildPlayableDatabase sees any bytes, so the announced hash decides what may be used. The
 * profile and the cache file change only after a download has been built into a database.
 */
#include "data/online/online_db.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "data/master/playable_database.h"
#include "data/online/backend_remote_config.h"
#include "data/online/cache_file.h"
#include "data/online/online_data_host.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

using Quorbel::Data::MemoryDatabase;

namespace {

// An empty string counts too, since all_of is true over no characters. The lambda takes unsigned
// char because isspace is undefined for negative values.
bool IsNullOrEmpty(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string OnlineDB::GetMD5HashFromByteArray(std::span<const uint8_t> bytes) { return Md5Hex(bytes); }

bool OnlineDB::IsSameHash(const std::optional<std::string>& remoteHash, std::span<const uint8_t> data) {
  if (!remoteHash || remoteHash->empty() || data.empty()) return false;
  return GetMD5HashFromByteArray(data) == *remoteHash;
}

// The two optional layers keep three outcomes apart: outer nullopt is unreadable text, an inner
// nullopt is a JSON null, and otherwise there is a config. For example {"hash": "ab"} gives a
// config with hash "ab" and no url.
std::optional<std::optional<DBConfig>> OnlineDB::ParseDBConfig(std::string_view json) {
  // With exceptions turned off, bad text yields a discarded value, which is neither null nor an
  // object and so ends at the object check.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_null()) return std::optional<DBConfig>{};
  if (!doc.is_object()) return std::nullopt;  // also text that is not JSON
  DBConfig config;
  for (auto [member, field] : {std::pair{"hash", &config.hash}, std::pair{"url", &config.url}}) {
    const auto it = doc.find(member);
    if (it == doc.end() || it->is_null()) continue;
    if (!it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  return std::optional<DBConfig>{config};
}

engine::Task<std::shared_ptr<MemoryDatabase>> OnlineDB::GetDataBase() {
  auto* host = GetWorld().Service<OnlineDataHost>();
  const RemoteConfigValues& remote = RemoteValuesOf(GetWorld());
  const std::string json = remote.IsRemoteConfigReady() ? remote.GetStringValueRemoteConfig(remoteKey, "") : "";
  // Tested before the host, so having no announcement stays silent.
  if (json.empty()) co_return nullptr;
  if (!host) {
    engine::LogError("OnlineDB-GetDataBase:no host for online data; the packaged database serves");
    co_return nullptr;
  }
  const std::filesystem::path path = host->PersistentDataPath() / fileName;

  const auto parsed = ParseDBConfig(json);
  if (!parsed) {
    engine::LogWarning("OnlineDB-GetDataBase:" + remoteKey + " is not a {\"hash\", \"url\"} object: " + json);
    co_return nullptr;
  }
  // For a JSON null the hash kept in the profile stands in, so a file cached earlier can still
  // serve. The url stays unset then, and FetchData gives nothing if the cache does not match.
  DBConfig config;
  if (*parsed) {
    config = **parsed;
  } else if (RemoteDataProfile* profile = host->GetUserProfile()) {
    config.hash = profile->DBHash();
  }

  if (auto cached = LoadFromLocal(path, config.hash)) co_return cached;

  const auto bytes = co_await FetchData(config.hash, config.url, requestTimeOut);
  if (!bytes || !config.hash) co_return nullptr;  // a fetch needs a hash to check against
  std::string error;
  // Built before anything is stored: a download that cannot be played leaves the profile's hash
  // and the cache file as they were.
  auto db = Quorbel::Data::BuildPlayableDatabase(*bytes, error);
  if (!db) {
    engine::LogError("OnlineDB-GetDBOnline:" + error);
    co_return nullptr;
  }
  if (RemoteDataProfile* profile = host->GetUserProfile()) profile->SetDBHash(*config.hash);
  host->SaveUserProfile();
  // A failed write is only logged, and the database just built is still returned.
  if (auto writeError = WriteCacheFile(path, *bytes)) engine::LogError("OnlineDB-SaveDataToLocal:" + *writeError);
  co_return db;
}

std::shared_ptr<MemoryDatabase> OnlineDB::LoadFromLocal(const std::filesystem::path& path,
                                                        const std::optional<std::string>& remoteHash) {
  const CacheRead read = ReadCacheFile(path);
  if (read.outcome == CacheRead::Outcome::Failed) {
    engine::LogError("OnlineDB-LoadFromLocal:" + read.error);
    return nullptr;
  }
  // Without a hash IsSameHash is false, so a cache file cannot serve unchecked.
  if (read.outcome == CacheRead::Outcome::Missing || !IsSameHash(remoteHash, read.bytes)) return nullptr;
  std::string error;
  auto db = Quorbel::Data::BuildPlayableDatabase(read.bytes, error);
  // A verified cache that does not serve is downloaded again.
  if (!db) engine::LogError("OnlineDB-LoadFromLocal:" + error);
  return db;
}

// The strings are taken by value so that the coroutine owns them while it is suspended in the
// download.
engine::Task<std::optional<std::vector<uint8_t>>> OnlineDB::FetchData(std::optional<std::string> remoteHash,
                                                                      std::optional<std::string> url, int timeOut) {
  std::string checked = url.value_or("");
  std::replace(checked.begin(), checked.end(), '\\', '/');
  // A blank hash is turned away before the request, since no download could match it.
  if (!url || !IsValidURL(checked) || IsNullOrEmpty(remoteHash)) co_return std::nullopt;
  auto bytes = co_await downloadManager.FetchBytesData(*url, timeOut);
  // Takes both a download that gave nothing and bytes whose MD5 differs.
  if (!bytes || !IsSameHash(remoteHash, *bytes)) {
    engine::LogWarning("OnlineDB-FetchData:warning, hash are not same!!!");
    co_return std::nullopt;
  }
  co_return bytes;
}

}  // namespace Tervalo::GameFramework
