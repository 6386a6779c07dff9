/*
 * Lets a hero pick the nearest enemy and shoot at it from where it stands. `FindTarget` sets the
 * target and the state, and `TriggerAttackAnim` starts `Shoot`, which splits the attack into
 * shares and sends one arrow after another through the level. The shot is a coroutine that
 * outlasts the call that began it, so it carries its own target and damage and checks after each
 * wait that the hero still exists.
 */
#include "battle/heroes/ranged_hero.h"

#include <algorithm>
#include <cmath>

#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

// Exact halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void RangedHero::BeginLevel() {
  MergeHero::BeginLevel();
  Level* owner = level.Get();
  if (!owner) return;
  owner->PreloadArrow(arrowType);
  // The pool sizes are asked for once per object, however often it is placed. Three arrow points
  // ask for 6 arrows, 6 muzzle flashes and 12 hit effects.
  if (poolsAsked) return;
  poolsAsked = true;
  owner->PreloadPool(PoolName(arrowType), kShotsAtOnce * ArrowPointCount());
  owner->PreloadPool(PoolName(VFXArcheryType), kShotsAtOnce * ArrowPointCount());
  owner->PreloadPool(PoolName(arrowHitType), kHitsAtOnce * ArrowPointCount());
}

void RangedHero::FindTarget() {
  const FactionBoard* board = factionBoard.Get();
  const FactionBoard* enemies = board ? board->FactionBoardTarget() : nullptr;
  MergeHero* target = enemies ? enemies->FindNearestHero(*this) : nullptr;
  heroTarget = target;
  RotateBodyToTarget(target);
  // There is no running state here: without a board, an opposing board or an enemy on it, the hero
  // idles.
  SetState(target ? HeroState::ATTACK : HeroState::IDLE);
}

glm::vec3 RangedHero::ArrowPosition(int index) const {
  if (arrowPoint.empty() && index == 0) return GetHitPoint();
  if (index < 0 || index >= static_cast<int>(arrowPoint.size())) return glm::vec3(0.0f);
  const engine::GameObject* point = arrowPoint[static_cast<size_t>(index)].Get();
  // A point whose object is gone falls back to the hit point.
  return point ? point->transform.Position() : GetHitPoint();
}

glm::vec3 RangedHero::ArrowForward(int index) const {
  if (index < 0 || index >= static_cast<int>(arrowPoint.size())) return Owner().transform.Forward();
  const engine::GameObject* point = arrowPoint[static_cast<size_t>(index)].Get();
  return point ? point->transform.Forward() : Owner().transform.Forward();
}

// The last arrow takes what the division leaves over: an attack of 100 from three points gives 33,
// 33 and 34. The count is at least 1, so the division holds. For the player's side each share is
// then multiplied and rounded by itself: a bonus of 1.5 makes them 50, 50 and 51.
RangedHero::Shares RangedHero::ArrowShares() const {
  const int n = std::min(ArrowPointCount(), kMostArrows);
  const int rowAtk = characterData ? characterData->ATK : atk;
  const int share = rowAtk / n;
  Shares shares;
  shares.count = n;
  std::fill_n(shares.each.begin(), n, share);
  shares.each[static_cast<size_t>(n - 1)] = rowAtk - share * (n - 1);
  if (factionSide == FactionSide::OUR_SIDE) {
    const Level* owner = level.Get();
    const float bonus = owner ? owner->GetBonusDamage() : 1.0f;
    for (int i = 0; i < n; ++i) {
      int& s = shares.each[static_cast<size_t>(i)];
      s = RoundHalfEven(bonus * static_cast<float>(s));
    }
  }
  return shares;
}

void RangedHero::TriggerAttackAnim() {
  if (!level || !heroTarget) return;
  Run(Shoot(heroTarget));
}

engine::Task<> RangedHero::Shoot(engine::Ref<MergeHero> target) {
  // Lives in the coroutine's own frame, so it can still be tested when the hero is gone; members
  // may be touched after a wait only once it has been.
  const engine::Ref<RangedHero> self(this);
  const Shares shares = ArrowShares();
  for (int i = 0; i < shares.count; ++i) {
    Level* owner = level.Get();
    if (!owner) co_return;
    co_await owner->SpawnMuzzleVFX(ArrowPosition(i), ArrowForward(i), std::string(PoolName(VFXArcheryType)));
    if (!self) co_return;
    co_await SpawnArrowAt(arrowType, ArrowPosition(i), target, shares.each[static_cast<size_t>(i)], ARROW_FLY_HEIGHT,
                          kFlightTimeFromDistance, nullptr);
    if (!self) co_return;
  }
  if (Level* owner = level.Get()) owner->PlayRangerShotSfx(arrowType);
}

engine::Task<> RangedHero::SpawnArrowAt(RangerArrow type, glm::vec3 position, engine::Ref<MergeHero> hero, int damage,
                                        float up, float flyTimer, Easing easing) {
  Level* owner = level.Get();
  if (!owner) co_return;
  co_await owner->SpawnArrow(type, position, engine::Ref<RangedHero>(this), hero, damage, up, flyTimer,
                             std::move(easing));
}

}  // namespace Quorbel
