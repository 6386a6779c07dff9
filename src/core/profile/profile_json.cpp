/*
 * Converts the player record to an ordered JSON object and back, with the field names as keys on
 * both sides. Reading goes through Reader, whose methods return false on a value they refuse, so
 * the && chain stops there and the key's name is left for the error message. The record is built
 * in a local and returned only when all of it was read. A new field has to be added to both
 * functions, or its value is lost between a save and the next load.
 */
#include "core/profile/profile_json.h"

#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Reads `key` into `field` when present. A value of another kind fails the
// whole record: a save is read as it was written, or not at all.
struct Reader {
  // Borrowed, not copied: the JSON value must outlive the reader.
  const Json& object;
  std::string failed;

  // Returns false in every case, so that a read can end with "return Fail(key)". Only the first
  // key is kept.
  bool Fail(const char* key) {
    if (failed.empty()) failed = key;
    return false;
  }

  // A missing key counts as success and leaves the field at its default. Unlike JsonFields::Int,
  // this refuses 5.0.
  bool Int(const char* key, int& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return Fail(key);
    const int64_t v = it->get<int64_t>();
    // Refused rather than narrowed: 3000000000 fits int64_t but not int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return Fail(key);
    field = static_cast<int>(v);
    return true;
  }
  bool Bool(const char* key, bool& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(key);
    field = it->get<bool>();
    return true;
  }
  bool Double(const char* key, double& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // Integers pass too, so both 0 and 0.5 are accepted.
    if (!it->is_number()) return Fail(key);
    field = it->get<double>();
    return true;
  }
  bool Text(const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return Fail(key);
    field = it->get<std::string>();
    return true;
  }
  bool Texts(const char* key, std::vector<std::string>& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return Fail(key);
    // Collected apart and moved in at the end, so a bad element leaves the field untouched. An
    // array that is present replaces the default: an empty unlockedHero list removes the initial
    // "M0".
    std::vector<std::string> out;
    for (auto& e : *it) {
      if (!e.is_string()) return Fail(key);
      out.push_back(e.get<std::string>());
    }
    field = std::move(out);
    return true;
  }
  bool TextMap(const char* key, std::map<std::string, std::string>& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_object()) return Fail(key);
    std::map<std::string, std::string> out;
    for (auto& [k, v] : it->items()) {
      if (!v.is_string()) return Fail(key);
      out[k] = v.get<std::string>();
    }
    field = std::move(out);
    return true;
  }
  bool CounterMap(const char* key, std::map<std::string, std::vector<int>>& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_object()) return Fail(key);
    std::map<std::string, std::vector<int>> out;
    for (auto& [k, list] : it->items()) {
      if (!list.is_array()) return Fail(key);
      // The entry is made before its list is read, so a group with an empty list is kept.
      auto& counts = out[k];
      for (auto& n : list) {
        if (!n.is_number_integer()) return Fail(key);
        counts.push_back(n.get<int>());
      }
    }
    field = std::move(out);
    return true;
  }
};

}  // namespace

nlohmann::ordered_json ProfileToJsonValue(const ProfileData& p) {
  Json j;
  j["currentLevel"] = p.currentLevel;
  j["bonusLevel"] = p.bonusLevel;
  j["ingameCurrency"] = p.ingameCurrency;
  j["isActiveChest"] = p.isActiveChest;
  j["savedQualityLevel"] = p.savedQualityLevel;
  j["timeStampInSeconds_firstTimeOpen"] = p.timeStampInSeconds_firstTimeOpen;
  j["shopLevelData"] = p.shopLevelData;
  j["unlockedHero"] = p.unlockedHero;
  j["alliesFormations"] = p.alliesFormations;
  j["totalGoldEarn"] = p.totalGoldEarn;
  j["totalGoldSpent"] = p.totalGoldSpent;
  j["nextBonusTimer"] = p.nextBonusTimer;
  // The braces become a JSON object, not an array, because each inner pair starts with a string.
  j["inventory"] = Json{{"Capacity", p.inventory.Capacity}, {"storage", p.inventory.storage}};
  // Created before the loop so that an empty map is still written, as {}.
  j["remoteDataURLs"] = Json::object();
  for (auto& [k, v] : p.remoteDataURLs) j["remoteDataURLs"][k] = v;
  j["dbHash"] = p.dbHash;
  j["temporaryHeroes"] = p.temporaryHeroes;
  j["heroAdsCounters"] = Json::object();
  for (auto& [k, v] : p.heroAdsCounters) j["heroAdsCounters"][k] = v;
  j["isRequestNotification"] = p.isRequestNotification;
  return j;
}

std::optional<ProfileData> ProfileFromJsonValue(const nlohmann::ordered_json& value, std::string* error) {
  if (!value.is_object()) {
    if (error) *error = "the record is not an object";
    return std::nullopt;
  }
  ProfileData p;
  Reader r{value, {}};
  bool ok = r.Int("currentLevel", p.currentLevel) && r.Int("bonusLevel", p.bonusLevel) &&
            r.Int("ingameCurrency", p.ingameCurrency) && r.Bool("isActiveChest", p.isActiveChest) &&
            r.Int("savedQualityLevel", p.savedQualityLevel) &&
            r.Int("timeStampInSeconds_firstTimeOpen", p.timeStampInSeconds_firstTimeOpen) &&
            r.Text("shopLevelData", p.shopLevelData) && r.Texts("unlockedHero", p.unlockedHero) &&
            r.Text("alliesFormations", p.alliesFormations) && r.Int("totalGoldEarn", p.totalGoldEarn) &&
            r.Int("totalGoldSpent", p.totalGoldSpent) && r.Double("nextBonusTimer", p.nextBonusTimer) &&
            r.TextMap("remoteDataURLs", p.remoteDataURLs) && r.Text("dbHash", p.dbHash) &&
            r.Texts("temporaryHeroes", p.temporaryHeroes) && r.CounterMap("heroAdsCounters", p.heroAdsCounters) &&
            r.Bool("isRequestNotification", p.isRequestNotification);
  if (ok) {
    // A record without this key keeps the default strip: capacity 1 and nothing stored.
    if (auto it = value.find("inventory"); it != value.end()) {
      if (!it->is_object()) {
        ok = r.Fail("inventory");
      } else {
        Reader inv{*it, {}};
        ok = inv.Int("Capacity", p.inventory.Capacity) && inv.Texts("storage", p.inventory.storage);
        // The message below is built from the outer reader, so the fault is recorded there as
        // "inventory"; whether Capacity or storage caused it is not passed on.
        if (!ok) r.Fail("inventory");
      }
    }
  }
  if (!ok) {
    if (error) *error = "field '" + r.failed + "' has the wrong kind of value";
    return std::nullopt;
  }
  return p;
}
