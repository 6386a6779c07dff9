// A keyframed curve of one float over time: bone channels of clips, particle
// sizes over life, fall curves of thrown objects. Between two keys it follows a
// cubic Hermite segment through their values and tangents, or a straight line.
// Before the first key and after the last it holds the end values.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;  // seconds (or any unit the owner chooses)
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value per time unit
  float outTangent = 0;  // slope leaving the key
};

enum class CurveInterpolation {
  Hermite,  // smooth, by the keys' tangents
  Linear,   // straight between keys; tangents are ignored
};

class Curve {
 public:
  Curve() = default;
  /// Keys must be sorted by time.
  explicit Curve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Hermite);

  /// A constant curve.
  static Curve Constant(float value);
  /// A straight line from (t0, v0) to (t1, v1).
  static Curve Line(float t0, float v0, float t1, float v1);
  /// From (t0, v0) to (t1, v1), leaving and arriving flat.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;

  /// Gives every key smooth tangents: the slope between its neighbours, flat at
  /// the ends and at a key that is a peak or a dip, so that the curve never
  /// overshoots its keys.
  void SmoothTangents();

  bool Empty() const { return keys.empty(); }
  float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Keyframe> keys;
  CurveInterpolation interpolation = CurveInterpolation::Hermite;
};

}  // namespace engine
