// Small settings kept between runs by key: sound levels, flags, last choices.
// Changes live in memory until `Save`; the game saves on pause and on quit.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

class Preferences {
 public:
  virtual ~Preferences() = default;

  /// The stored value, or `fallback` when the key is missing or holds another type.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  /// Also reads a key stored as an int.
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Writes the preferences out, whole.
  virtual Status Save() = 0;
};

}  // namespace platform
