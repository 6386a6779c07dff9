/*
 * Applies changes to the player's record and sets isDirty when it is altered. Purchases per group
 * exist twice: as text in the record and as the parsed list cachedShopLevel. SetProfile fills the
 * list from the text, GetShopLevel reads the list, and PurchaseGroup changes the list and writes
 * the text anew from it, so SetProfile has to run before the loaded purchases can be seen.
 * Currency and unlock changes also raise events.
 */
#include "core/profile/user_profile.h"

#include <algorithm>
#include <charconv>

namespace {

// The parts are views into the text and must not outlive it. Empty parts are kept: "G0|5," gives
// "G0|5" and an empty part, which SetProfile skips.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A decimal integer, 0 when the text is not one.
int ParseCount(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters: "5x" gives 0, not 5.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

void UserProfile::SetProfile(ProfileData data) {
  profile = std::move(data);
  // The pieces point into profile.shopLevelData, so the loop must not change that string.
  for (std::string_view piece : Split(profile.shopLevelData, ',')) {
    if (piece.empty()) continue;
    auto parts = Split(piece, '|');
    // A piece without a bar has no count. It is left out of the list, and so disappears from the
    // text at the next purchase.
    if (parts.size() < 2) continue;
    std::string group(parts[0]);
    auto known = [&](auto& entry) { return entry.first == group; };
    if (std::any_of(cachedShopLevel.begin(), cachedShopLevel.end(), known)) continue;  // the first entry wins
    cachedShopLevel.emplace_back(std::move(group), ParseCount(parts[1]));
  }
}

void UserProfile::SetCurrentLevel(int level) {
  if (profile.currentLevel == level) return;
  profile.currentLevel = level;
  isDirty = true;
}

void UserProfile::SetBonusLevel(int level) {
  if (profile.bonusLevel == level) return;
  profile.bonusLevel = level;
  isDirty = true;
}

void UserProfile::SetInGameCurrency(int value) {
  if (profile.ingameCurrency == value) return;
  // Widened because the difference of two ints may not fit an int. Going from 100 to 70 gives -30,
  // counted as 30 spent.
  const int64_t change = static_cast<int64_t>(value) - profile.ingameCurrency;
  if (change > 0) {
    IncreaseGoldEarn(change);
  } else {
    IncreaseGoldSpent(-change);
  }
  profile.ingameCurrency = value;
  isDirty = true;
  // Raised last, so that a listener that reads the profile sees the new amount.
  CurrencyChangedEvent.Raise(value);
}

void UserProfile::SetIsActiveChest(bool active) {
  if (profile.isActiveChest == active) return;
  profile.isActiveChest = active;
  isDirty = true;
}

void UserProfile::SetSavedQualityLevel(int level) {
  if (profile.savedQualityLevel == level) return;
  profile.savedQualityLevel = level;
  isDirty = true;
}

void UserProfile::SetTimeStampInSeconds_firstTimeOpen(int seconds) {
  if (profile.timeStampInSeconds_firstTimeOpen == seconds) return;
  profile.timeStampInSeconds_firstTimeOpen = seconds;
  isDirty = true;
}

void UserProfile::AddUnlockedCharacter(const std::string& id) {
  if (!profile.AddUnlockedCharacter(id)) return;
  isDirty = true;
  UnlockedCharacterEvent.Raise();
}

// Nothing is compared here, so storing the same formation again still marks the record.
void UserProfile::SetAlliesFormations(std::string formation) {
  profile.alliesFormations = std::move(formation);
  isDirty = true;
}

int UserProfile::GetShopLevel(std::string_view group) const {
  for (auto& [name, count] : cachedShopLevel)
    if (name == group) return count;
  return 0;
}

void UserProfile::PurchaseGroup(const std::string& group, int amount) {
  bool found = false;
  for (auto& [name, count] : cachedShopLevel)
    if (name == group) {
      count = gold::Add(count, amount);
      found = true;
    }
  // A new group joins at the end of the list, so existing entries keep their order in the text.
  if (!found) cachedShopLevel.emplace_back(group, amount);
  RebuildShopText();
  if (!cachedShopLevel.empty()) isDirty = true;
}

void UserProfile::RebuildShopText() {
  std::string text;
  for (auto& [name, count] : cachedShopLevel) text += name + "|" + std::to_string(count) + ",";
  profile.shopLevelData = std::move(text);
}

bool UserProfile::AddToStorage(const std::string& id, bool isForce) {
  // With isForce the hero goes in even when the strip is full, so the count can exceed Capacity.
  if (IsStorageFull() && !isForce) return false;
  profile.inventory.Add(id);
  isDirty = true;
  return true;
}

void UserProfile::IncreaseStorageCapacity() {
  profile.inventory.Capacity = gold::Add(profile.inventory.Capacity, 1);
  isDirty = true;
}

bool UserProfile::RemoveStorageAt(int i) {
  if (!profile.inventory.RemoveStorageAt(i)) return false;
  isDirty = true;
  return true;
}

void UserProfile::SetNextBonusTimer(double seconds) {
  if (profile.nextBonusTimer == seconds) return;
  profile.nextBonusTimer = seconds;
  isDirty = true;
}

std::string UserProfile::GetRemoteDataURL(const std::string& key) const {
  auto it = profile.remoteDataURLs.find(key);
  return it == profile.remoteDataURLs.end() ? std::string() : it->second;
}

void UserProfile::UpdateRemoteDataURL(const std::string& key, std::string url) {
  profile.remoteDataURLs[key] = std::move(url);
  isDirty = true;
}

void UserProfile::SetDBHash(const std::string& hash) {
  if (hash.empty() || hash == profile.dbHash) return;
  profile.dbHash = hash;
  isDirty = true;
}

void UserProfile::SetTemporaryHeroes(std::vector<std::string> heroes) {
  profile.temporaryHeroes = std::move(heroes);
  isDirty = true;
}

// A read that may write: an index beyond the list extends it with zeros and marks the record.
// Asking for index 2 of a new group stores three zeros. IncreaseAdsCounter relies on this, as it
// ignores a slot that does not exist yet.
int UserProfile::GetHeroAdsCounter(const std::string& group, int i) {
  if (i < 0) return 0;
  auto& counts = profile.heroAdsCounters[group];
  if (static_cast<int>(counts.size()) > i) return counts[static_cast<size_t>(i)];
  counts.resize(static_cast<size_t>(i) + 1, 0);
  isDirty = true;
  return 0;
}

// Creates nothing, unlike GetHeroAdsCounter: an unknown group or an index outside its list gives
// null. The pointer leads into the record's own vector and may dangle once that list grows, so use
// it at once.
int* UserProfile::AdsCounter(const std::string& group, int i) {
  auto it = profile.heroAdsCounters.find(group);
  if (it == profile.heroAdsCounters.end() || i < 0 || static_cast<int>(it->second.size()) <= i) return nullptr;
  return &it->second[static_cast<size_t>(i)];
}

void UserProfile::IncreaseAdsCounter(const std::string& group, int i) {
  if (int* count = AdsCounter(group, i)) {
    *count = gold::Add(*count, 1);
    isDirty = true;
  }
}

void UserProfile::ResetAdsCounter(const std::string& group, int i) {
  if (int* count = AdsCounter(group, i)) {
    *count = 0;
    isDirty = true;
  }
}
