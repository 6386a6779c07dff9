// Preferences held in memory, so that one install can outlive several runs of
// a test.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace services_test {

// Keeps one value per key together with its type, and a setter replaces the old value whatever
// type that had. The getters never fail: a missing key or a type they cannot use gives the
// fallback. Changes are visible at once, without Save.
class MemoryPreferences final : public platform::Preferences {
 public:
  int GetInt(std::string_view key, int fallback = 0) const override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    // Nothing is converted here: a key stored as a float or a string gives the fallback, even for
    // 3.0.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
  }
  float GetFloat(std::string_view key, float fallback = 0) const override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    // A whole number is accepted as a float, so SetInt with 3 reads back as 3.0; the reverse does
    // not hold in GetInt.
    if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return fallback;
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
  }
  void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values[std::string(key)] = std::string(value);
  }
  bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
  void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
  void DeleteAll() override { values.clear(); }
  platform::Status Save() override {
    ++saves;
    return platform::Status::Ok();
  }

  // Counts the calls to Save, so that a test can check how often the game saved.
  int saves = 0;

 private:
  std::map<std::string, std::variant<int, float, std::string>> values;
};

}  // namespace services_test
