// Small vector helpers that battle code leans on.
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Below this length a vector counts as zero.
constexpr float kZeroLength = 1e-6f;

/// The unit vector along `v`, or zero for a zero vector (never NaN).
inline glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > kZeroLength ? v / length : glm::vec3(0.0f);
}

inline glm::vec2 SafeNormalize(const glm::vec2& v) {
  const float length = glm::length(v);
  return length > kZeroLength ? v / length : glm::vec2(0.0f);
}

}  // namespace engine
