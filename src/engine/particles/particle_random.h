// The small random generator each particle system draws from: seeded from the
// world's random generator as the system starts, so that a run repeats, and the
// same on every platform (it owes nothing to the standard distributions).
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/glm.hpp>

namespace engine {

class ParticleRandom {
 public:
  explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed) {
    // fold the seed to 32 bits; xorshift needs a state other than 0
    state = static_cast<uint32_t>(seed ^ (seed >> 32));
    if (state == 0) state = kNonZero;
  }

  /// A float in [0, 1).
  float Value() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * kUnit;
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// A direction spread evenly over the sphere.
  glm::vec3 OnSphere() {
    const float z = Range(-1, 1);
    const float a = Range(0, 2 * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
  }

 private:
  static constexpr uint32_t kNonZero = 0x9e3779b9u;
  static constexpr float kUnit = 1.0f / 16777216.0f;  // 2^-24: 24 bits fill a float's mantissa
  uint32_t state = kNonZero;
};

}  // namespace engine
