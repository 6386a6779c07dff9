/*
 * Turns a disc by fractions of a full turn and reports the segment at the pointer. AutoSpinWheel
 * moves first and derives wheelID from the turn each frame, with its loop sound tied to spinning.
 * FortuneWheel goes the other way: StartSpinning picks the segment and works out the distance to
 * it, then Update eases the disc there and raises the event.
 */
#include "ui/views/spin_wheel.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/sound/sound_helper.h"
#include "framework/sound/sound_names.h"

namespace Quorbel {

namespace {

using Tervalo::GameFramework::SoundHelper;
using Tervalo::GameFramework::SoundNames;

// Rounding down keeps negative turns in range too: 2.25 and -0.75 both give 0.25.
float Wrap(float turn) { return turn - std::floor(turn); }

/// Turns `disc` clockwise by `turn` of a full turn.
void Turn(const engine::Ref<engine::GameObject>& disc, float turn) {
  if (!disc) return;
  disc->transform.localRotation = glm::angleAxis(-turn * glm::two_pi<float>(), glm::vec3(0, 0, 1));
}

}  // namespace

int AutoSpinWheel::SegmentAt(float turn, int items) {
  if (items < 1) return 0;
  const float part = 1.0f / static_cast<float>(items);
  // With 8 items a turn of 0.95 is 7.6 parts, which rounds to 8 and wraps to segment 0 below.
  const int nearest = static_cast<int>(std::nearbyint(turn / part));  // the default rounding goes to even
  // The remainder of a negative number is negative in C++, so adding items first brings -1 to 7.
  return ((nearest % items) + items) % items;
}

void AutoSpinWheel::Awake() {
  onePart = maxItems > 0 ? 1.0f / static_cast<float>(maxItems) : 1.0f;
  Pose(0);
  if (isSpinning) EnsureSound();
}

void AutoSpinWheel::Update(float dt) {
  if (!isSpinning) return;
  ticker = Wrap(ticker + dt * speed);
  wheelID = SegmentAt(ticker, maxItems);
  Pose(ticker);
  EnsureSound();
}

void AutoSpinWheel::StartSpinning() {
  isSpinning = true;
  EnsureSound();
}

void AutoSpinWheel::StopSpinning() {
  isSpinning = false;
  StopSound();
}

void AutoSpinWheel::Pose(float turn) { Turn(disc, turn); }

void AutoSpinWheel::EnsureSound() {
  // Update calls this every spinning frame, so a loop already playing must be left alone.
  if (wheelSound.IsPlaying()) return;
  if (auto* sound = GetWorld().FindObjectOfType<SoundHelper>())
    wheelSound = sound->PlayMusic(SoundNames::M_WHEEL_SPIN_LOOP, SoundNames::kMusicDatabase, 0);
}

void AutoSpinWheel::StopSound() {
  if (!wheelSound.Valid()) return;
  if (auto* sound = GetWorld().FindObjectOfType<SoundHelper>()) sound->StopMusic(wheelSound, 0);
  // Clearing the handle makes a repeated stop, such as OnDestroy after StopSpinning, do nothing.
  wheelSound = {};
}

void FortuneWheel::Start() { Pose(startValue); }

void FortuneWheel::StartSpinning(int maxItems) {
  engine::Random& random = GetWorld().random;
  isSpinning = true;
  ticker = 0;
  wheelID = random.Range(0, maxItems);
  startValue = Wrap(animValue);
  // Finishes the current turn to zero, then adds the segment's share and the whole rounds. From
  // 0.25 to segment 2 of 8 with 3 rounds: 0.75 + 0.25 + 3 = 4, ending at 4.25, which wraps to
  // 0.25.
  maxAnimValue = (1 - startValue) + static_cast<float>(wheelID) / static_cast<float>(maxItems) +
                 static_cast<float>(random.Range(MIN_ROUNDS, MAX_ROUNDS + 1));
  timer = maxAnimValue * ROUND_TIMER;
}

void FortuneWheel::Update(float dt) {
  if (!isSpinning || ticker >= timer) return;
  ticker += dt;
  const bool done = ticker >= timer;
  // Cutting off the overshoot makes t exactly 1, so a long last frame cannot carry the disc past
  // its segment.
  if (done) ticker = timer;
  const float t = timer > 0 ? ticker / timer : 1.0f;
  const float eased = curve ? curve(t) : t * (2 - t);
  animValue = eased * maxAnimValue + startValue;
  Pose(Wrap(animValue));
  if (done) {
    // Cleared before the event, so a handler may start the next spin at once.
    isSpinning = false;
    CompletedSpinEvent.Raise(wheelID);
  }
}

void FortuneWheel::Pose(float turn) { Turn(disc, turn); }

}  // namespace Quorbel
