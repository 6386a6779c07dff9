/*
 * Turns a real amount into an int, catching NaN and out-of-range values before the cast, which is
 * undefined for them.
 */
#include "core/gold_math.h"

#include <cmath>

namespace gold {

int FromReal(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(kMax)) return kMax;
  if (value <= static_cast<double>(kMin)) return kMin;
  return static_cast<int>(std::trunc(value));
}

}  // namespace gold
