/*
 * Turns a request for a duration and strength into a call on the motor service, adapted to the
 * system level and the motor's abilities. Both vibrating methods run Initialize themselves, so a
 * service set late is picked up by the next request. They then check for a motor, and only after
 * that cancel a running vibration and start the new one.
 */
#include "framework/haptics/android_vibration.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/vibrator.h"

namespace Tervalo::GameFramework {

namespace {

constexpr int kFullAmplitudeAsked = -1;    // -1 asks for full strength
constexpr int kDefaultAmplitudeAsked = 0;  // 0 asks for the phone's default

platform::VibrationEffect EffectOf(int id) {
  switch (id) {
    case AndroidVibration::PredefinedEffect::EFFECT_DOUBLE_CLICK:
      return platform::VibrationEffect::DoubleClick;
    case AndroidVibration::PredefinedEffect::EFFECT_TICK:
      return platform::VibrationEffect::Tick;
    case AndroidVibration::PredefinedEffect::EFFECT_HEAVY_CLICK:
      return platform::VibrationEffect::HeavyClick;
    // EFFECT_CLICK lands here too, as does an id without a case, such as 3.
    default:
      return platform::VibrationEffect::Click;
  }
}

}  // namespace

void AndroidVibration::Note(logLevel level, std::string_view line) const {
  if (LogLevel == logLevel::Disabled || static_cast<int>(level) > static_cast<int>(LogLevel)) return;
  if (level == logLevel::Warning) {
    engine::LogWarning(line);
  } else {
    engine::LogInfo(line);
  }
}

void AndroidVibration::Initialize() {
  // Without a service the flag stays unset, so a later call tries again. After success the level
  // is fixed: changing deviceApiLevel has no further effect.
  if (isInitialized || !service) return;
  ApiLevel = deviceApiLevel;
  // The phone's "default amplitude" constant, clamped as the bridge has always done.
  if (ApiLevel >= kAmplitudeApiLevel)
    defaultAmplitude = std::clamp(platform::Vibrator::kDefaultAmplitude, 1, kMaxAmplitude);
  isInitialized = true;
}

void AndroidVibration::Vibrate(long milliseconds, int amplitude, bool cancel) {
  Note(logLevel::Info, fmt::format("Vibrate ({0}, {1}, {2})", milliseconds, amplitude, cancel));
  Initialize();
  if (!isInitialized) {
    Note(logLevel::Warning, "Not initialized");
    return;
  }
  if (!HasVibrator()) {
    Note(logLevel::Warning, "Device doesn't have Vibrator");
    return;
  }
  if (cancel) Cancel();
  // Zero and negative durations become 1 ms.
  const int ms = static_cast<int>(std::max(milliseconds, 1L));
  if (ApiLevel < kAmplitudeApiLevel) {
    service->OneShot(ms);  // the legacy vibration knows no strength
    return;
  }
  // Clamping comes first: 300 becomes 255, and -5 becomes -1 and then 255. A 0 takes
  // defaultAmplitude, so the motor is given 1 to 255.
  int a = std::clamp(amplitude, kFullAmplitudeAsked, kMaxAmplitude);
  if (a == kFullAmplitudeAsked) a = kMaxAmplitude;
  if (a == kDefaultAmplitudeAsked) a = defaultAmplitude;
  // Without strength control a request for 30 also runs at 255.
  if (!HasAmplitudeControl()) {
    if (a != kMaxAmplitude) Note(logLevel::Warning, "Device doesn't have Amplitude Control, but Amplitude was set");
    a = kMaxAmplitude;
  }
  service->OneShot(ms, a);
}

void AndroidVibration::VibratePredefined(int effectId, bool cancel) {
  Initialize();
  // ApiLevel is 1 until Initialize has succeeded, so it is tested afterwards. Below level 29 the
  // call neither plays nor cancels anything.
  if (!isInitialized || !HasVibrator() || ApiLevel < kPredefinedApiLevel) return;
  if (cancel) Cancel();
  service->Predefined(EffectOf(effectId));
}

bool AndroidVibration::HasVibrator() const { return service && service->HasVibrator(); }

bool AndroidVibration::HasAmplitudeControl() const {
  return HasVibrator() && ApiLevel >= kAmplitudeApiLevel && service->HasAmplitudeControl();
}

void AndroidVibration::Cancel() {
  if (HasVibrator()) service->Cancel();
}

}  // namespace Tervalo::GameFramework
