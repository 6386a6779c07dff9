// The phone's vibration motor.
#pragma once

namespace platform {

/// The phone's own short patterns.
enum class VibrationEffect { Tick, Click, DoubleClick, HeavyClick };

class Vibrator {
 public:
  static constexpr int kMinAmplitude = 1;
  static constexpr int kMaxAmplitude = 255;
  static constexpr int kDefaultAmplitude = -1;  // the device's own strength

  virtual ~Vibrator() = default;

  virtual bool HasVibrator() const = 0;
  virtual bool HasAmplitudeControl() const = 0;
  /// Vibrates for `milliseconds` (more than 0) at `amplitude` (1..255, or the default).
  virtual void OneShot(int milliseconds, int amplitude = kDefaultAmplitude) = 0;
  virtual void Predefined(VibrationEffect effect) = 0;
  virtual void Cancel() = 0;
};

const char* EffectName(VibrationEffect effect);

}  // namespace platform
