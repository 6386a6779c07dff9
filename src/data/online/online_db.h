// The master database published online. Remote configuration announces, under
// "DBOnline", {"hash": the file's MD5 in 32 lower-case hex digits, "url": its
// http or https address}. A cache file whose MD5 matches serves without any
// network access; otherwise the file is downloaded, checked against the hash,
// read, checked for play, and only then cached, with the hash kept in the
// profile. Whenever this gives no database the packaged one serves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/master/memory_database.h"
#include "data/online/download_manager.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace Tervalo::GameFramework {

/// The announcement; an absent member is none.
struct DBConfig {
  std::optional<std::string> hash;
  std::optional<std::string> url;
};

class OnlineDB : public engine::Component {
 public:
  /// The online database, or null. Needs the world's `RemoteConfigValues` and
  /// `OnlineDataHost`; without them it gives null.
  engine::Task<std::shared_ptr<Quorbel::Data::MemoryDatabase>> GetDataBase();

  static std::string GetMD5HashFromByteArray(std::span<const uint8_t> bytes);
  /// False for no hash or no bytes; else whether the bytes' MD5 text equals
  /// `remoteHash` exactly (an upper-case hash never matches).
  static bool IsSameHash(const std::optional<std::string>& remoteHash, std::span<const uint8_t> data);
  /// Reads the announcement. Nullopt for text that is not JSON, not an object
  /// or null, or whose members are not strings; a JSON null gives no record.
  static std::optional<std::optional<DBConfig>> ParseDBConfig(std::string_view json);

  std::string remoteKey = "DBOnline";
  std::string fileName = "db_online.dat";
  int requestTimeOut = 3;  // seconds
  DownloadManager downloadManager;

 private:
  std::shared_ptr<Quorbel::Data::MemoryDatabase> LoadFromLocal(const std::filesystem::path& path,
                                                               const std::optional<std::string>& remoteHash);
  engine::Task<std::optional<std::vector<uint8_t>>> FetchData(std::optional<std::string> remoteHash,
                                                              std::optional<std::string> url, int timeOut);
};

}  // namespace Tervalo::GameFramework
