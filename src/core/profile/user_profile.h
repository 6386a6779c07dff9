// The live player profile: the saved record plus a dirty mark (the record is
// written only when something changed), the purchase counts per hero group
// and two change events. It lives for the run; only the load at start-up
// replaces the record inside it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gold_math.h"
#include "core/profile/profile_data.h"
#include "engine/core/event.h"

class UserProfile {
 public:
  engine::Event<int> CurrencyChangedEvent;  // the new gold amount
  engine::Event<> UnlockedCharacterEvent;

  const ProfileData& Profile() const { return profile; }
  /// Installs a record and adds its purchase counts to the cache. Not a change.
  void SetProfile(ProfileData data);

  bool IsDirty() const { return isDirty; }
  void CleanDirty() { isDirty = false; }
  /// Marks the record changed, for a write that failed and must be tried again.
  void MarkDirty() { isDirty = true; }

  int CurrentLevel() const { return profile.currentLevel; }
  void SetCurrentLevel(int level);
  int BonusLevel() const { return profile.bonusLevel; }
  void SetBonusLevel(int level);

  /// Gold. A change adds the rise to `TotalGoldEarn` or the drop to
  /// `TotalGoldSpent` (both stop at the int limit) and raises `CurrencyChangedEvent`.
  int InGameCurrency() const { return profile.ingameCurrency; }
  void SetInGameCurrency(int value);
  /// Lifetime totals; these alone do not mark the profile changed.
  void IncreaseGoldEarn(int64_t n) { profile.totalGoldEarn = gold::Add(profile.totalGoldEarn, n); }
  void IncreaseGoldSpent(int64_t n) { profile.totalGoldSpent = gold::Add(profile.totalGoldSpent, n); }
  int TotalGoldEarn() const { return profile.totalGoldEarn; }
  int TotalGoldSpent() const { return profile.totalGoldSpent; }

  bool IsActiveChest() const { return profile.isActiveChest; }
  void SetIsActiveChest(bool active);
  int SavedQualityLevel() const { return profile.savedQualityLevel; }
  void SetSavedQualityLevel(int level);
  int TimeStampInSeconds_firstTimeOpen() const { return profile.timeStampInSeconds_firstTimeOpen; }
  void SetTimeStampInSeconds_firstTimeOpen(int seconds);

  // ---- heroes ---------------------------------------------------------------
  /// Appends a new id and raises `UnlockedCharacterEvent`; nothing when known.
  void AddUnlockedCharacter(const std::string& id);
  bool IsUnlocked(std::string_view id) const { return profile.IsUnlocked(id); }
  std::string GetLastUnlocked() const { return profile.GetLastUnlocked(); }
  const std::vector<std::string>& UnlockedHeroes() const { return profile.unlockedHero; }

  /// The player's board as a formation string. The setter always marks.
  const std::string& AlliesFormations() const { return profile.alliesFormations; }
  void SetAlliesFormations(std::string formation);

  // ---- hero shop ------------------------------------------------------------
  /// Heroes bought from `group`, 0 when none.
  int GetShopLevel(std::string_view group) const;
  int CountItemPurchaseFromGroup(std::string_view group) const { return GetShopLevel(group); }
  /// Adds `amount` purchases to `group` and rewrites the saved text.
  void PurchaseGroup(const std::string& group, int amount);
  void ClearCachedShopLevel() { cachedShopLevel.clear(); }
  /// The sum over the known groups of the price at each group's shop level;
  /// 0 without a table. `Prices` is anything with `int GetPrice(int) const`.
  template <class Prices>
  int GetBaseGold(const Prices* prices) const {
    if (!prices) return 0;
    int64_t sum = 0;
    for (auto& [group, count] : cachedShopLevel) sum += prices->GetPrice(count);
    return gold::Clamp(sum);
  }

  // ---- storage strip ----------------------------------------------------------
  int StorageCount() const { return profile.inventory.StorageCount(); }
  int StorageCapacity() const { return profile.inventory.Capacity; }
  bool IsStorageFull() const { return StorageCount() >= StorageCapacity(); }
  /// Appends when the strip has room, or always when forced; true when added.
  bool AddToStorage(const std::string& id, bool isForce);
  void IncreaseStorageCapacity();
  bool RemoveStorageAt(int i);
  std::string GetStorageItemAt(int i) const { return profile.inventory.GetCharacterAt(i); }

  // ---- bonus level, online data ---------------------------------------------
  double NextBonusTimer() const { return profile.nextBonusTimer; }
  void SetNextBonusTimer(double seconds);
  /// The last download address of a table, or an empty text.
  std::string GetRemoteDataURL(const std::string& key) const;
  void UpdateRemoteDataURL(const std::string& key, std::string url);
  const std::string& DBHash() const { return profile.dbHash; }
  /// Ignores an empty or an equal hash.
  void SetDBHash(const std::string& hash);

  // ---- heroes won from chests ------------------------------------------------
  const std::vector<std::string>& TemporaryHeroes() const { return profile.temporaryHeroes; }
  void SetTemporaryHeroes(std::vector<std::string> heroes);
  /// Empties the list without marking: it reaches the file with the next change.
  void ResetTemporaryHeroes() { profile.temporaryHeroes.clear(); }

  // ---- rewarded ads per hero card ----------------------------------------------
  /// Entry `i` of the group's counts; creates it (and those before it) as 0.
  int GetHeroAdsCounter(const std::string& group, int i);
  void IncreaseAdsCounter(const std::string& group, int i);
  void ResetAdsCounter(const std::string& group, int i);

  bool IsRequestNotification() const { return profile.isRequestNotification; }
  void SetIsRequestNotification(bool asked) { profile.isRequestNotification = asked; }

 private:
  void RebuildShopText();
  int* AdsCounter(const std::string& group, int i);

  ProfileData profile;
  bool isDirty = false;
  std::vector<std::pair<std::string, int>> cachedShopLevel;  // in insertion order
};
