// An arrow in flight. It flies on a raised cubic Bezier arc to where its target
// stood when it was shot, and on landing hurts the target if the target still
// lives. Taken from the level's pool by the level, which launches and registers
// it; it goes back to the pool by its object name once it has landed.
#pragma once

#include <glm/glm.hpp>

#include "battle/items/easing.h"
#include "battle/level/level_item.h"
#include "battle/pool/pool_names.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace Quorbel {

class MergeHero;

class Arrow final : public LevelItem {
 public:
  static constexpr float MAX_TIMER = 1.0f;      // the longest flight, seconds
  static constexpr float MAX_DISTANCE = 18.0f;  // the distance that takes it
  static constexpr float kTimerFromDistance = -1.0f;

  VFX VFXArrowType = VFX::Bullet_Hit_1;  // the hit effect's pool name; each template sets its own

  /// Prepares a flight from `startPos` at `target` carrying `damage`, its arc raised
  /// by `upRange`. A `flyTimer` of -1 takes the time from the distance; no
  /// easing is the quadratic ease-out. No target: nothing happens.
  void Init(engine::Ref<MergeHero> target, glm::vec3 startPos, int damage, float upRange, float flyTimer,
            Easing easing);
  /// One step of flight; an arrow without a target, or one that has landed, ignores it.
  void UpdateLevel(float dt) override;

  MergeHero* Target() const { return heroTarget.Get(); }
  bool InFlight() const { return static_cast<bool>(heroTarget); }
  int Atk() const { return atk; }
  float Timer() const { return timer; }
  float Ticker() const { return ticker; }
  /// The point of the arc at flown share `u` (0..1 of the path).
  glm::vec3 ArcPoint(float u) const;

 private:
  void Land();
  engine::Task<> HitEffects(glm::vec3 at);

  engine::Ref<MergeHero> heroTarget;  // empty while the arrow rests in its pool
  int atk = 0;
  glm::vec3 direction{0.0f};
  float ticker = 0;    // seconds flown
  float timer = 0.5f;  // flight time, seconds of level time
  glm::vec3 startPos{0.0f}, endPos{0.0f}, tangentP1{0.0f}, tangentP2{0.0f};
  Easing easingFunc;
};

}  // namespace Quorbel
