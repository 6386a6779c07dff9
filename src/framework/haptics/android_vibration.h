// The bridge to the phone's vibration motor, as the game has always spoken to
// it: one-shots with a strength from API level 26, plain vibration below, the
// phone's own patterns from API level 29. A thin layer over
// `platform::Vibrator`; one per run (the haptic manager owns it). Requests are
// dropped silently when there is no motor.
#pragma once

#include <string_view>

namespace platform {
class Vibrator;
}

namespace Tervalo::GameFramework {

class AndroidVibration {
 public:
  enum class logLevel { Disabled = 0, Info = 1, Warning = 2 };

  static constexpr int kAmplitudeApiLevel = 26;   // one-shots with a strength
  static constexpr int kPredefinedApiLevel = 29;  // the phone's own patterns
  static constexpr int kMaxAmplitude = 255;

  /// The phone's own patterns, by the ids the phone gives them.
  struct PredefinedEffect {
    static constexpr int EFFECT_CLICK = 0;
    static constexpr int EFFECT_DOUBLE_CLICK = 1;
    static constexpr int EFFECT_TICK = 2;
    static constexpr int EFFECT_HEAVY_CLICK = 5;
  };

  /// Nothing raises it: the bridge writes no log lines.
  logLevel LogLevel = logLevel::Disabled;
  /// The system level to act for; the platform's motor offers every feature.
  int deviceApiLevel = kPredefinedApiLevel;

  explicit AndroidVibration(platform::Vibrator* vibrator = nullptr) : service(vibrator) {}
  void SetService(platform::Vibrator* vibrator) { service = vibrator; }

  /// Reads the level and the default strength; idempotent. Without a motor
  /// service the bridge stays uninitialised.
  void Initialize();
  /// Vibrates once for `milliseconds` at `amplitude` (1..255; -1: full; 0: the
  /// default strength), first cancelling the current vibration if asked.
  void Vibrate(long milliseconds, int amplitude = -1, bool cancel = false);
  /// Plays one of `PredefinedEffect`, from API level 29 only.
  void VibratePredefined(int effectId, bool cancel = false);
  bool HasVibrator() const;
  bool HasAmplitudeControl() const;
  void Cancel();

  bool IsInitialized() const { return isInitialized; }
  int GetApiLevel() const { return ApiLevel; }
  int GetDefaultAmplitude() const { return defaultAmplitude; }

 private:
  void Note(logLevel level, std::string_view line) const;

  platform::Vibrator* service = nullptr;  // outlives the bridge
  int defaultAmplitude = kMaxAmplitude;
  int ApiLevel = 1;
  bool isInitialized = false;
};

}  // namespace Tervalo::GameFramework
