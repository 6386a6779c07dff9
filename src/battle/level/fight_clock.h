// The fight's own clock. While the level fights, its items move on fixed steps
// of fight time rather than on frames, and each step is followed by one
// contact step, so that a fight plays out the same whatever the frame rate and
// whatever the game speed: a faster game only takes more steps per physics step.
// Fight time is counted in whole microseconds, so that no rounding drifts.
#pragma once

#include <cstdint>

namespace Quorbel {

class FightClock {
 public:
  static constexpr int64_t kStepMicros = 10000;  // one step: 0.01 s of fight time
  static constexpr float kStep = static_cast<float>(kStepMicros) / 1e6f;

  /// Adds `seconds` of fight time (a physics step times the game speed).
  void Add(double seconds);
  /// Takes one whole step of the time owed; false when less than a step is owed.
  bool TakeStep();
  void Reset() {
    owed = 0;
    taken = 0;
  }
  /// Fight time owed, in microseconds.
  int64_t Owed() const { return owed; }
  /// Steps taken since the last reset.
  int64_t Taken() const { return taken; }
  /// Fight time played since the last reset, seconds.
  double Seconds() const { return static_cast<double>(taken * kStepMicros) / 1e6; }

 private:
  int64_t owed = 0;
  int64_t taken = 0;
};

}  // namespace Quorbel
