// The player's saved record and the storage strip inside it. Field names are
// the keys of the stored record, in declaration order; the defaults are those
// of a new profile.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The storage strip: heroes that wait beside the board, in slot order.
struct InventoryData {
  int Capacity = 1;
  std::vector<std::string> storage;

  int StorageCount() const { return static_cast<int>(storage.size()); }
  /// Appends without a capacity test; the caller decides whether it fits.
  void Add(std::string id) { storage.push_back(std::move(id)); }
  /// The id in slot `i`, or an empty text when `i` is not a slot.
  std::string GetCharacterAt(int i) const;
  /// Removes slot `i`; false when there is no such slot.
  bool RemoveStorageAt(int i);

  bool operator==(const InventoryData&) const = default;
};

struct ProfileData {
  int currentLevel = 0;  // campaign level, from 0; the number shown is this + 1
  int bonusLevel = 0;    // next row of the boss table
  int ingameCurrency = 100;
  bool isActiveChest = false;                // the storage strip is open for good
  int savedQualityLevel = -1;                // -1 until the first detection
  int timeStampInSeconds_firstTimeOpen = 0;  // seconds since 1970 UTC
  std::string shopLevelData;                 // "G0|5,G1|3,": purchases per hero group
  std::vector<std::string> unlockedHero{"M0"};
  std::string alliesFormations = "M0|3";
  int totalGoldEarn = 0;
  int totalGoldSpent = 0;
  double nextBonusTimer = 0;  // seconds since 1970 UTC from which the bonus level opens
  InventoryData inventory;
  std::map<std::string, std::string> remoteDataURLs;        // table name -> last download address
  std::string dbHash;                                       // MD5 of the online master database in use
  std::vector<std::string> temporaryHeroes;                 // won from chests, placed at the next level load
  std::map<std::string, std::vector<int>> heroAdsCounters;  // group -> ads watched per card index
  bool isRequestNotification = false;

  /// Appends an id that is not yet unlocked; false when it already was.
  bool AddUnlockedCharacter(const std::string& id);
  bool IsUnlocked(std::string_view id) const;
  const std::vector<std::string>& UnlockedHero() const { return unlockedHero; }
  /// The last unlocked id, or an empty text.
  std::string GetLastUnlocked() const;

  bool operator==(const ProfileData&) const = default;
};

/// The record as JSON text (an object keyed by the field names).
std::string ProfileToJson(const ProfileData& profile);
/// The record from JSON text; keys that are absent keep their defaults. Nullopt,
/// with the reason in `error`, for text that is not such a record.
std::optional<ProfileData> ProfileFromJson(std::string_view text, std::string* error = nullptr);
