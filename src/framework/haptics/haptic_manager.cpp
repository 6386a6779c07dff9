/*
 * Translates kinds of feedback into fixed durations and strengths and passes them to the vibration
 * bridge it owns. Awake binds the motor through StartHapticEngine; the bridge then decides whether
 * a request reaches it. No request made here cancels a vibration already running.
 */
#include "framework/haptics/haptic_manager.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "platform/vibrator.h"

namespace Tervalo::GameFramework {

namespace {

constexpr int kSoftAmplitude = 10;
constexpr int kLightAmplitude = 30;
constexpr int kMediumAmplitude = 50;
constexpr int kHeavyAmplitude = 75;
constexpr std::string_view kButtonPattern = "Haptic/Button";

}  // namespace

void HapticManager::StartHapticEngine() {
  // The service must be set first, because Initialize does nothing without one.
  vibration.SetService(GetWorld().Service<platform::Vibrator>());
  vibration.Initialize();
}

void HapticManager::TriggerHaptic(HapticType type) {
  // The strengths are on the bridge's scale up to 255; a motor without strength control plays all
  // four alike, at full.
  switch (type) {
    case HapticType::Soft:
      vibration.Vibrate(BASE_TIME_IN_MILISECS, kSoftAmplitude, false);
      break;
    case HapticType::Light:
      vibration.Vibrate(BASE_TIME_IN_MILISECS, kLightAmplitude, false);
      break;
    case HapticType::Medium:
      vibration.Vibrate(BASE_TIME_IN_MILISECS, kMediumAmplitude, false);
      break;
    case HapticType::Heavy:
      vibration.Vibrate(BASE_TIME_IN_MILISECS, kHeavyAmplitude, false);
      break;
    case HapticType::Button:
      // A pattern for the other mobile platform's player: read once, no vibration here.
      if (!buttonRead) {
        // Set before the lookup, so a missing service or text is not tried again and the pattern
        // stays empty.
        buttonRead = true;
        if (auto* assets = GetWorld().Service<engine::Assets>())
          _buttonJSON = assets->ReadText(kButtonPattern).value_or("");
      }
      break;
    case HapticType::Success:
    case HapticType::Error:
      break;
  }
}

void HapticManager::PlayContinuousHaptics(float, float, float) {
  vibration.Vibrate(kContinuousMilliseconds, kContinuousAmplitude, false);
}

}  // namespace Tervalo::GameFramework
