// Easing functions: how a tween's progress (0 to 1 over its duration) maps to
// the share of the way it has come. Every ease gives exactly 0 at 0 and 1 at 1;
// back and elastic pass beyond the end on the way.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,  // overshoot: how far back it swings (1.70158: about 10 %)
  InElastic,
  OutElastic,
  InOutElastic,  // a spring that settles in three swings
  InBounce,
  OutBounce,
  InOutBounce,  // a ball landing
};

constexpr float kBackOvershoot = 1.70158f;
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased share at progress `t` (clamped to 0..1).
float ApplyEase(Ease ease, float t, float overshoot = kBackOvershoot);

/// The ease's name as data files write it ("OutBack"), and back; false for an unknown name.
const char* EaseName(Ease ease);
bool EaseFromName(const char* name, Ease& ease);

}  // namespace engine
