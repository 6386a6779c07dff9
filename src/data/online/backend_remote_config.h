// Remote configuration as the backend wrapper serves it. The online tables and
// the online database read remote values through the world's
// `RemoteConfigValues` and fall back to this one when none is provided.
#pragma once

#include "data/online/remote_config_values.h"

namespace engine {
class World;
}

namespace Tervalo::GameFramework {

class BackendRemoteConfig final : public RemoteConfigValues {
 public:
  bool IsRemoteConfigReady() const override;
  std::string GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const override;
  int GetIntValueRemoteConfig(std::string_view key, int fallback) const override;
  float GetFloatValueRemoteConfig(std::string_view key, float fallback) const override;
  bool GetBoolValueRemoteConfig(std::string_view key, bool fallback) const override;
};

/// The world's remote values, else the backend's.
const RemoteConfigValues& RemoteValuesOf(const engine::World& world);

}  // namespace Tervalo::GameFramework
