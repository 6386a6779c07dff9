// Gold arithmetic that never wraps. Gold, its lifetime totals and every reward
// computed from them live in a 32-bit int; a sum or a product that would pass
// the limit stops at it, and a result that is not a number pays nothing.
#pragma once

#include <cstdint>
#include <limits>

namespace gold {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

/// `value` held to the int range.
constexpr int Clamp(int64_t value) {
  if (value > kMax) return kMax;
  if (value < kMin) return kMin;
  return static_cast<int>(value);
}

/// a + b, stopping at the int limits.
constexpr int Add(int a, int64_t b) {
  // b is held first so that the sum itself cannot overflow 64 bits.
  return Clamp(static_cast<int64_t>(a) + static_cast<int64_t>(Clamp(b)));
}

/// A computed amount (a price times a coefficient, say), truncated toward zero
/// and held to the int range; NaN gives 0.
int FromReal(double value);

}  // namespace gold
