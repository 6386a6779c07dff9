/*
 * Maps each vibration effect to a lower-case string literal, which the caller must not free; a
 * value outside the enum gives "unknown".
 */
#include "platform/vibrator.h"

namespace platform {

const char* EffectName(VibrationEffect effect) {
  switch (effect) {
    case VibrationEffect::Tick:
      return "tick";
    case VibrationEffect::Click:
      return "click";
    case VibrationEffect::DoubleClick:
      return "double_click";
    case VibrationEffect::HeavyClick:
      return "heavy_click";
  }
  return "unknown";
}

}  // namespace platform
