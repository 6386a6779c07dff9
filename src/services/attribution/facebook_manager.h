// Social activation: initialises the social SDK and reports each activation of
// the app, when its object starts and each time the app comes back from a
// pause. The SDK is the world's `platform::sdk::Social` service.
#pragma once

#include "framework/singleton.h"

namespace Tervalo::GameFramework {

class FacebookManager : public MonoSingleton<FacebookManager> {
 public:
  bool isInitManually = false;  // scene value: when set, starting the object does nothing

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Activate();
};

}  // namespace Tervalo::GameFramework
