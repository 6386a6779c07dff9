// Stand-ins for the platform: preferences in memory and a vibration motor that
// records what it was asked.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/preferences.h"
#include "platform/vibrator.h"

namespace framework_test {

// Each key holds one value with the type it was last set as; setting it again with another type
// replaces the old value.
class MemoryPreferences final : public platform::Preferences {
 public:
  // Does not convert: a value stored as the float 1.0 gives the fallback here, not 1.
  int GetInt(std::string_view key, int fallback) const override {
    auto it = values.find(std::string(key));
    return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
  }
  // Unlike GetInt, accepts either number type: after SetInt with 1 this returns 1.0. A string
  // gives the fallback.
  float GetFloat(std::string_view key, float fallback) const override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = values.find(std::string(key));
    return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                 : std::string(fallback);
  }
  void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
  // Copies the text, so the caller's view need not outlive the call.
  void SetString(std::string_view key, std::string_view value) override {
    values[std::string(key)] = std::string(value);
  }
  bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
  void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
  void DeleteAll() override { values.clear(); }
  // There is nothing to write out, so saving cannot fail with this class.
  platform::Status Save() override { return platform::Status::Ok(); }

 private:
  // Keys are owned strings, which is why each lookup first turns its view into a std::string.
  std::map<std::string, std::variant<int, float, std::string>> values;
};

// Records each request in call order, even when the flags say there is no motor, so a test can
// catch a caller that did not ask first.
class FakeVibrator final : public platform::Vibrator {
 public:
  struct Shot {
    int milliseconds;
    int amplitude;
    // Lets a test compare the whole list of shots at once.
    bool operator==(const Shot&) const = default;
  };

  // Set these to false to imitate a device without a motor or without amplitude control. They
  // change only the answers below, not what is recorded.
  bool hasVibrator = true;
  bool hasAmplitudeControl = true;
  std::vector<Shot> shots;
  std::vector<platform::VibrationEffect> effects;
  int cancels = 0;

  bool HasVibrator() const override { return hasVibrator; }
  bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
  void OneShot(int milliseconds, int amplitude) override { shots.push_back({milliseconds, amplitude}); }
  void Predefined(platform::VibrationEffect effect) override { effects.push_back(effect); }
  void Cancel() override { ++cancels; }
};

}  // namespace framework_test
