#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinSpan = 1e-6f;
constexpr float kMaxChordRatio = 3.0f;
}  // namespace

Curve::Curve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keys(std::move(keys)), interpolation(interpolation) {}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

Curve Curve::Line(float t0, float v0, float t1, float v1) {
  return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, CurveInterpolation::Linear);
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // the first key after `time`; the one before it starts the segment
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  if (interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void Curve::SmoothTangents() {
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < n) {
      const Keyframe& prev = keys[i - 1];
      const Keyframe& next = keys[i + 1];
      const float rise = (keys[i].value - prev.value) * (next.value - keys[i].value);
      // only a key on the way up or down gets a slope; a peak stays flat
      if (rise > 0 && next.time > prev.time) {
        slope = (next.value - prev.value) / (next.time - prev.time);
        // no steeper than three times either side's chord: past that a
        // monotone stretch would bulge beyond its keys
        const float left = (keys[i].value - prev.value) / std::max(keys[i].time - prev.time, kMinSpan);
        const float right = (next.value - keys[i].value) / std::max(next.time - keys[i].time, kMinSpan);
        const float limit = kMaxChordRatio * std::min(std::abs(left), std::abs(right));
        slope = std::clamp(slope, -limit, limit);
      }
    }
    keys[i].inTangent = keys[i].outTangent = slope;
  }
}

}  // namespace engine
