/*
 * Implements the record's own small rules: bounds-checked storage slots, an unlock list without
 * repeats, and conversion to and from text. Nothing here marks the record as changed; the boolean
 * results let UserProfile do that.
 */
#include "core/profile/profile_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/profile/profile_json.h"

std::string InventoryData::GetCharacterAt(int i) const {
  if (i < 0 || i >= StorageCount()) return {};
  return storage[static_cast<size_t>(i)];
}

bool InventoryData::RemoveStorageAt(int i) {
  if (i < 0 || i >= StorageCount()) return false;
  // Later slots move down by one, so an index held from before may now name another hero.
  storage.erase(storage.begin() + i);
  return true;
}

bool ProfileData::AddUnlockedCharacter(const std::string& id) {
  if (IsUnlocked(id)) return false;
  unlockedHero.push_back(id);
  return true;
}

bool ProfileData::IsUnlocked(std::string_view id) const {
  return std::find(unlockedHero.begin(), unlockedHero.end(), id) != unlockedHero.end();
}

// A loaded record may hold an empty list, on which back() would be undefined.
std::string ProfileData::GetLastUnlocked() const { return unlockedHero.empty() ? std::string() : unlockedHero.back(); }

std::string ProfileToJson(const ProfileData& profile) { return ProfileToJsonValue(profile).dump(); }

std::optional<ProfileData> ProfileFromJson(std::string_view text, std::string* error) {
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  return ProfileFromJsonValue(value, error);
}
