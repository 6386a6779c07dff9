// How far along its path something thrown has come: the flown share of its
// time (0..1) to the share of the path.
#pragma once

#include <functional>

namespace Quorbel {

using Easing = std::function<float(float)>;

/// The arrow's default: quadratic ease-out, t (2 - t).
inline float EaseOutQuad(float t) { return t * (2 - t); }

}  // namespace Quorbel
