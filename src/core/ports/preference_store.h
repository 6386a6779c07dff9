// The key-value preferences that the hub reads and writes (the platform's
// preferences file in the game, a map in tests).
#pragma once

#include <string>

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  /// Writes the preferences to storage.
  virtual void Save() = 0;
};
