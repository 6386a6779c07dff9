// Steps a world by whole frames of 1/60 s.
#pragma once

#include "engine/scene/world.h"

namespace framework_test {

constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(engine::World& world, int frames, float seconds = kFrame) {
  for (int i = 0; i < frames; ++i) world.Step(seconds);
}

/// Loads `scene` and steps until it stands.
inline void LoadScene(engine::World& world, const std::string& scene) {
  auto load = world.LoadScene(scene);
  for (int i = 0; i < 10 && !load.Done(); ++i) world.Step(kFrame);
}

}  // namespace framework_test
