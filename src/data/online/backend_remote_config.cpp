/*
 * Forwards each remote value query to the FirebaseManager singleton and answers with the caller's
 * fallback while that singleton is null. RemoteValuesOf decides who answers: a provider registered
 * on the world comes first, this forwarding object second.
 */
#include "data/online/backend_remote_config.h"

#include "engine/scene/world.h"
#include "services/backend/firebase_manager.h"

namespace Tervalo::GameFramework {

bool BackendRemoteConfig::IsRemoteConfigReady() const {
  const FirebaseManager* backend = FirebaseManager::Instance();
  // Without a manager the answer is "not ready", so a caller that asks this first never goes on to
  // read values.
  return backend && backend->IsRemoteConfigReady();
}

std::string BackendRemoteConfig::GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const {
  const FirebaseManager* backend = FirebaseManager::Instance();
  // The fallback is copied into a string of its own, so the result does not depend on the buffer
  // behind the view.
  return backend ? backend->GetStringValueRemoteConfig(key, fallback) : std::string(fallback);
}

int BackendRemoteConfig::GetIntValueRemoteConfig(std::string_view key, int fallback) const {
  const FirebaseManager* backend = FirebaseManager::Instance();
  return backend ? backend->GetIntValueRemoteConfig(key, fallback) : fallback;
}

float BackendRemoteConfig::GetFloatValueRemoteConfig(std::string_view key, float fallback) const {
  const FirebaseManager* backend = FirebaseManager::Instance();
  return backend ? backend->GetFloatValueRemoteConfig(key, fallback) : fallback;
}

bool BackendRemoteConfig::GetBoolValueRemoteConfig(std::string_view key, bool fallback) const {
  const FirebaseManager* backend = FirebaseManager::Instance();
  return backend ? backend->GetBoolValueRemoteConfig(key, fallback) : fallback;
}

const RemoteConfigValues& RemoteValuesOf(const engine::World& world) {
  static const BackendRemoteConfig backend;  // stateless: it asks the world's backend each time
  // Looked up on each call, so a provider registered later replaces the static object from the
  // next call on.
  if (const auto* provided = world.Service<RemoteConfigValues>()) return *provided;
  return backend;
}

}  // namespace Tervalo::GameFramework
