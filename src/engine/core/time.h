// The frame clock of one world. Game time is scaled by `timeScale`; real time is
// not. Seconds throughout.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float kFixedStep = 0.02f;  // 50 Hz physics
  static constexpr float kMaxStep = 0.1f;     // a longer frame counts as this long

  float deltaTime = 0;          // this frame's scaled step
  float unscaledDeltaTime = 0;  // this frame's real step
  double time = 0;              // scaled time since the world began
  double unscaledTime = 0;      // real time since the world began
  float timeScale = 1;
  uint64_t frameCount = 0;
  float fixedDeltaTime = kFixedStep;
};

}  // namespace engine
