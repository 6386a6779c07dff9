/*
 * Flies an arrow along a fixed arc and deals its damage at the end. `Init` works out the arc and
 * the flight time, `UpdateLevel` moves the arrow by the share of that time flown, and `Land`
 * strikes, clears the target and hands the object back to the level. The target reference doubles
 * as the sign that the arrow is in flight.
 */
#include "battle/items/arrow.h"

#include "battle/heroes/melee_hero.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/physics/vector_math.h"
#include "engine/scene/game_object.h"
#include "framework/common_utils.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

void Face(engine::Transform& transform, glm::vec3 direction) {
  // A direction of almost no length gives nothing to look along, so the old facing stays.
  if (glm::length(direction) > engine::kZeroLength) transform.LookAt(transform.Position() + direction, kUp);
}

}  // namespace

void Arrow::Init(engine::Ref<MergeHero> target, glm::vec3 start, int damage, float upRange, float flyTimer,
                 Easing easing) {
  MergeHero* hero = target.Get();
  if (!hero) return;
  easingFunc = easing ? std::move(easing) : Easing(EaseOutQuad);
  heroTarget = target;
  startPos = start;
  engine::Transform& transform = Owner().transform;
  transform.SetPosition(startPos);
  // Where the target stands now: the arrow does not follow it afterwards.
  endPos = hero->GetHitPoint();
  direction = endPos - startPos;
  Face(transform, direction);
  atk = damage;
  direction = engine::SafeNormalize(direction);
  // Measured from the arrow's new position, so the move above has to come first. A distance of 9
  // gives half a second; 18 or more gives the full second.
  const float d = glm::distance(hero->Position(), transform.Position());
  timer = flyTimer == kTimerFromDistance ? (d >= MAX_DISTANCE ? MAX_TIMER : d / MAX_DISTANCE) : flyTimer;
  // Both inner control points sit a quarter of the distance in from their ends and are lifted by
  // `upRange`. The curve does not reach them: lifted by 2, its middle rises 1.5.
  tangentP1 = startPos + direction * d / 4.0f + kUp * upRange;
  tangentP2 = endPos - direction * d / 4.0f + kUp * upRange;
  ticker = 0;
}

glm::vec3 Arrow::ArcPoint(float u) const {
  return Tervalo::GameFramework::CommonUtils::GetBezierPoints(startPos, tangentP1, tangentP2, endPos, u);
}

void Arrow::UpdateLevel(float dt) {
  if (!heroTarget || ticker >= timer) return;
  ticker += dt;
  // A ticker that reaches the flight time exactly lands too: one that waited to
  // pass it would never move again.
  if (ticker >= timer) {
    ticker = timer;
    Land();
    return;
  }
  engine::Transform& transform = Owner().transform;
  const glm::vec3 previous = transform.Position();
  // Easing bends the time, not the path: with the quadratic ease-out, half the flight time is
  // already at 0.75 of the arc.
  transform.SetPosition(ArcPoint(easingFunc(ticker / timer)));
  // The step just made gives the heading, so the arrow tips over along the curve.
  direction = transform.Position() - previous;
  Face(transform, direction);
}

void Arrow::Land() {
  Level* owner = level.Get();
  MergeHero* target = heroTarget.Get();
  if (target && !target->IsDead()) {
    // Melee targets take the damage divided by the level's factor, with the fraction cut off: 50
    // at a factor of 1.5 becomes 33.
    if (dynamic_cast<const MeleeHero*>(target))
      atk = static_cast<int>(static_cast<float>(atk) / (owner ? owner->GetAtkAdjustMeleeAndRanged() : 1.0f));
    target->Attacked(atk);
    Run(HitEffects(target->Position()));
  }
  // Done for a dead target too, which gets neither damage nor effects.
  heroTarget.Reset();
  if (owner) owner->DeactivePoolItem(Owner());
}

engine::Task<> Arrow::HitEffects(glm::vec3 at) {
  const GameMaster* hub = GameMaster::Instance(GetWorld());
  if (hub && hub->ActiveHapticArrow())
    if (auto* sound = Tervalo::GameFramework::SoundHelper::Instance())
      sound->TriggerHaptic(Tervalo::GameFramework::HapticType::Soft);
  Level* owner = level.Get();
  if (!owner) co_return;
  owner->PlayRangerHitSfx(VFXArrowType);
  co_await owner->GetFreeVFX(at, std::string(PoolName(VFXArrowType)));
}

}  // namespace Quorbel
