// Short vibrations for game events: each `HapticType` is an 8 ms one-shot whose
// strength grows from Soft to Heavy; Button, Success and Error do not vibrate
// on this platform. Requests come through `SoundHelper::TriggerHaptic`, which
// drops them while the player's vibration switch is off.
//
// Find-only: place it in the services scene. It takes the world's
// `platform::Vibrator` service when it is created.
#pragma once

#include <string>

#include "framework/haptics/android_vibration.h"
#include "framework/haptics/haptic_type.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework {

class HapticManager : public SingletonMonoNoAutoGen<HapticManager> {
 public:
  static constexpr float BASE_INTENSITY = 0.5f;
  static constexpr int BASE_TIME_IN_MILISECS = 8;
  static constexpr int kContinuousMilliseconds = 250;
  static constexpr int kContinuousAmplitude = 100;

  void TriggerHaptic(HapticType type);
  /// Binds the motor and initialises the bridge.
  void StartHapticEngine();
  /// Nothing on this platform.
  void PlayTransientHaptics(float intensity, float sharpness) {}
  /// A 250 ms vibration at amplitude 100, whatever is asked.
  void PlayContinuousHaptics(float intensity, float sharpness, float duration);
  void AndroidVibrationPredefined(int id) { vibration.VibratePredefined(id, false); }

  AndroidVibration& Vibration() { return vibration; }

  void Awake() override { StartHapticEngine(); }

 private:
  AndroidVibration vibration;
  std::string _buttonJSON;  // the other platform's pattern for Button; read once, unused here
  bool buttonRead = false;
};

}  // namespace Tervalo::GameFramework
