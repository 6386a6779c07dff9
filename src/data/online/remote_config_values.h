// What the data layer reads of remote configuration. The backend wrapper of
// the services layer implements it and provides it to the world:
// `world.Provide<RemoteConfigValues>(&backend)`.
#pragma once

#include <string>
#include <string_view>

namespace Tervalo::GameFramework {

class RemoteConfigValues {
 public:
  virtual ~RemoteConfigValues() = default;

  /// The last fetch succeeded and its values were handed on.
  virtual bool IsRemoteConfigReady() const = 0;
  /// Each getter gives `fallback` before the backend is up, for a key that is
  /// missing or empty, and for a value that does not convert.
  virtual std::string GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const = 0;
  virtual int GetIntValueRemoteConfig(std::string_view key, int fallback) const = 0;
  virtual float GetFloatValueRemoteConfig(std::string_view key, float fallback) const = 0;
  virtual bool GetBoolValueRemoteConfig(std::string_view key, bool fallback) const = 0;
};

}  // namespace Tervalo::GameFramework
