// The services' components, added together to the services root: the object
// of the services scene that stays for the whole run. Their scene values keep
// their defaults; whoever builds the scene sets the ones it wants on the
// returned parts before the build ends, and keeps the root alive across scene
// loads (`world.DontDestroyOnLoad(root)`).
#pragma once

namespace engine {
class GameObject;
}

namespace Tervalo {
class AdjustHelper;
}

namespace Tervalo::GameFramework {

class AdWrapper;
class AnalyticsHelper;
class FacebookManager;
class FirebaseManager;
class InAppReview;
class NewVersionChecker;
class OdeeoAds;

struct ServiceComponents {
  FirebaseManager& backend;
  AnalyticsHelper& analytics;
  AdWrapper& ads;
  OdeeoAds& audioAds;
  AdjustHelper& attribution;
  FacebookManager& social;
  InAppReview& review;
  NewVersionChecker& versionCheck;
};

ServiceComponents AddServiceComponents(engine::GameObject& root);

}  // namespace Tervalo::GameFramework
