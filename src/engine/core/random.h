// The seeded random generator of one world: one seed and one input give one game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine(seed) {}

  void Seed(uint64_t seed) { engine.seed(seed); }
  /// A float in [min, max].
  float Range(float min, float max) {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return static_cast<float>(min + (max - min) * d(engine));
  }
  /// An int in [min, max): the usual half-open range of game code.
  int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine);
  }
  /// A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937_64& Engine() { return engine; }

 private:
  std::mt19937_64 engine;
};

}  // namespace engine
