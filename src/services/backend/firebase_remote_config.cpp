// The remote-configuration getters: a fallback unless the backend has
// initialised and holds a non-empty value that converts.
#include <cstdint>
#include <exception>

#include "services/backend/firebase_manager.h"

namespace Tervalo::GameFramework {

// The one gate the four getters share. Reasons for a fallback that do not depend on the wanted
// type end here as an empty optional; conversion is left to each getter.
std::optional<platform::sdk::ConfigValue> FirebaseManager::RemoteValue(std::string_view key) const {
  if (!isDoneInit) return std::nullopt;
  platform::sdk::Backend* backend = Backend();
  if (!backend) return std::nullopt;
  try {
    auto value = backend->GetValue(std::string(key));
    // Empty text counts as missing, so the string getter, which converts nothing, also gives its
    // fallback instead of "".
    if (!value || value->text.empty()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;  // a backend failure reads as a missing value
  }
}

int FirebaseManager::GetIntValueRemoteConfig(std::string_view key, int fallback) const {
  auto value = RemoteValue(key);
  // A missing value and a failed conversion both leave `converted` empty, so the single test below
  // covers both.
  auto converted = value ? value->LongValue() : std::nullopt;
  return converted ? static_cast<int32_t>(*converted) : fallback;
}

float FirebaseManager::GetFloatValueRemoteConfig(std::string_view key, float fallback) const {
  auto value = RemoteValue(key);
  auto converted = value ? value->DoubleValue() : std::nullopt;
  return converted ? static_cast<float>(*converted) : fallback;
}

std::string FirebaseManager::GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const {
  auto value = RemoteValue(key);
  return value ? value->text : std::string(fallback);
}

bool FirebaseManager::GetBoolValueRemoteConfig(std::string_view key, bool fallback) const {
  auto value = RemoteValue(key);
  auto converted = value ? value->BooleanValue() : std::nullopt;
  // Tests the optional, not the boolean in it: a remote false wins over a fallback of true.
  return converted ? *converted : fallback;
}

}  // namespace Tervalo::GameFramework
