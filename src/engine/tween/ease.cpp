/*
 * Computes an eased share from a tween's progress with closed formulas, and translates eases to
 * and from their names. ApplyEase answers the two ends itself, so the switch in Eased works only
 * with progress strictly between 0 and 1. Quad to Quint share the power helpers, and the three
 * bounces share one curve that is mirrored or halved.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInOutBackScale = 1.525f;      // keeps the in-out swing as deep as the one-sided ones
constexpr float kElasticPeriod = 2 * kPi / 3;  // three swings over the settle
constexpr float kInOutElasticPeriod = 2 * kPi / 4.5f;
// The square of kBounceSpan, so the first arc reaches 1 exactly at t = 1/2.75. Change one without
// the other and the arcs no longer join.
constexpr float kBounceScale = 7.5625f;  // the arcs of four bounces that meet at 1
constexpr float kBounceSpan = 2.75f;

// Indexed by the enum's value, so the order must follow Ease. One entry too few would leave a null
// pointer at the end, which EaseFromName would pass to strcmp.
constexpr const char* kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

float OutBounce(float t) {
  if (t < 1 / kBounceSpan) return kBounceScale * t * t;
  if (t < 2 / kBounceSpan) {
    // Measures t from the middle of this arc, and the lift then brings both its ends to 1: at
    // 0.5/2.75 from the middle the square term is 0.25, plus 0.75. The later arcs do the same with
    // 0.0625 + 0.9375 and 0.015625 + 0.984375.
    t -= 1.5f / kBounceSpan;
    return kBounceScale * t * t + 0.75f;
  }
  if (t < 2.5f / kBounceSpan) {
    t -= 2.25f / kBounceSpan;
    return kBounceScale * t * t + 0.9375f;
  }
  t -= 2.625f / kBounceSpan;
  return kBounceScale * t * t + 0.984375f;
}

float Eased(Ease ease, float t, float s) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // Nears 2^-10, about 0.001, rather than 0 as t goes to 0; ApplyEase covers that gap.
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Power(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack:
      // Negative while t < s / (s + 1): with s = 1.70158, t = 0.4 gives 0.173 - 0.272, about -0.1.
      // An s of 0 leaves a plain cubic.
      return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float c = s * kInOutBackScale;
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : (Power(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      // The offset 10.75 puts the sine at -1 when t reaches 1 (-0.75 * 2 pi / 3 = -pi / 2), so the
      // curve arrives at 1.
      return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kInOutElasticPeriod)) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kInOutElasticPeriod)) / 2 + 1;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then plays as Linear.
  return t;
}

}  // namespace

// The test for the start is written as a negation so that a NaN progress also gives 0. Only the
// Back eases read `overshoot`.
float ApplyEase(Ease ease, float t, float overshoot) {
  // the ends are exact, whatever rounding the formulas leave there
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Eased(ease, t, overshoot);
}

const char* EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

// Matches case and all, and leaves `ease` untouched on failure, so a caller can set a default
// first. `name` must not be null.
bool EaseFromName(const char* name, Ease& ease) {
  for (int i = 0; i < kEaseCount; ++i)
    if (std::strcmp(kNames[i], name) == 0) {
      ease = static_cast<Ease>(i);
      return true;
    }
  return false;
}

}  // namespace engine
