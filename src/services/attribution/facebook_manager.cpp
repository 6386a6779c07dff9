/*
 * Activates the app at once when the social SDK is initialised, otherwise from its Init callback;
 * isInitManually holds back only Start, so a return from pause still activates.
 */
#include "services/attribution/facebook_manager.h"

#include "platform/sdk/social.h"

namespace Tervalo::GameFramework {

void FacebookManager::Start() {
  if (!isInitManually) Activate();
}

void FacebookManager::OnApplicationPause(bool paused) {
  if (!paused) Activate();
}

void FacebookManager::Activate() {
  platform::sdk::Social* social = GetWorld().Service<platform::sdk::Social>();
  if (!social) return;
  if (social->IsInitialized()) {
    social->ActivateApp();
  } else {
    social->Init([social] { social->ActivateApp(); });
  }
}

}  // namespace Tervalo::GameFramework
