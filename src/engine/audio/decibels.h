// Levels in decibels, as the mixer's volume parameters and the sound recipes
// speak them. 0 dB is the authored level (gain 1); -80 dB and below is silence.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kSilentDecibels = -80.0f;  // at or below this a level is silent
inline constexpr float kMaxDecibels = 20.0f;      // the loudest boost a parameter accepts

/// The linear gain of a level: 10^(dB/20), and exactly 0 at -80 dB or below.
inline float DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.0f;  // also catches NaN
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

/// The level of a linear gain, never below -80 dB: for volume sliders that run 0..1.
inline float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilentDecibels;
  return std::clamp(20.0f * std::log10(gain), kSilentDecibels, kMaxDecibels);
}

}  // namespace engine
