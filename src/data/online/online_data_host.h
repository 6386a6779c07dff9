// What the online tables and the online database need of the rest of the game:
// the profile's record of what was downloaded, its save, the list of online
// data in use, and the folder for the caches. The game's hub implements it and
// provides it to the world: `world.Provide<OnlineDataHost>(&hub)`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tervalo::GameFramework {

/// The player profile's part: download addresses by table name and the hash
/// of the online database in use. Changes mark the profile dirty.
class RemoteDataProfile {
 public:
  virtual ~RemoteDataProfile() = default;
  /// The address stored under `key` ("LevelConfig", "PurchaseConfig",
  /// "BossConfig"); empty when there is none.
  virtual std::string GetRemoteDataURL(std::string_view key) const = 0;
  /// Stores (adds or replaces) the address under `key`.
  virtual void UpdateRemoteDataURL(std::string_view key, std::string_view url) = 0;
  virtual std::string DBHash() const = 0;
  /// Ignores an empty value and one equal to the current hash.
  virtual void SetDBHash(std::string_view hash) = 0;
};

class OnlineDataHost {
 public:
  virtual ~OnlineDataHost() = default;
  /// The live profile; null before it is loaded.
  virtual RemoteDataProfile* GetUserProfile() = 0;
  /// Writes the profile when it is dirty.
  virtual void SaveUserProfile() = 0;
  /// Marks online data (by its remote key) as in use for this run.
  virtual void AddActiveRemote(std::string_view key) = 0;
  /// The persistent data folder, where downloads are cached.
  virtual std::filesystem::path PersistentDataPath() const = 0;
};

}  // namespace Tervalo::GameFramework
