/*
 * Drives a melee hero from target to blow. FindTarget picks the nearest enemy and starts the run,
 * RunStep moves the hero each tick, and a contact with an enemy switches it to ATTACK. The attack
 * clip's event then reaches TriggerAttackAnim, which works out the damage and passes it to
 * HitTarget. The list of touching allies is kept by the contact methods and read by RunStep.
 */
#include "battle/heroes/melee_hero.h"

#include <algorithm>
#include <cmath>

#include "battle/board/faction_board.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/level/level.h"
#include "engine/physics/vector_math.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

bool IsMelee(const MergeHero& hero) { return dynamic_cast<const MeleeHero*>(&hero) != nullptr; }

}  // namespace

void MeleeHero::BeginLevel() {
  MergeHero::BeginLevel();
  Level* owner = level.Get();
  // The flag outlives a single level start, so a reused hero does not ask for the same pool again.
  if (!owner || poolsAsked) return;
  poolsAsked = true;
  owner->PreloadPool(PoolName(VFXType), kSlashesAtOnce);
}

void MeleeHero::FindTarget() {
  const FactionBoard* board = factionBoard.Get();
  const FactionBoard* enemies = board ? board->FactionBoardTarget() : nullptr;
  MergeHero* target = enemies ? enemies->FindNearestHero(*this) : nullptr;
  heroTarget = target;
  RotateBodyToTarget(target);
  SetState(target ? HeroState::RUN : HeroState::IDLE);
}

void MeleeHero::UpdateLevel(float dt) {
  MergeHero::UpdateLevel(dt);
  if (heroState == HeroState::ATTACK) {
    AttackStep();
  } else if (heroState == HeroState::RUN) {
    RunStep(dt);
  }
}

void MeleeHero::AttackStep() {
  const Level* owner = level.Get();
  const MergeHero* target = heroTarget.Get();
  if (!owner || !owner->IsFighting() || !target) return;
  // A target on the move may leave reach, so the hero takes up the chase again.
  if (target->IsRunning()) {
    SetState(HeroState::RUN);
    return;
  }
  UpdateHPPos();
  UpdateGoldBarPos();
}

void MeleeHero::RunStep(float dt) {
  const Level* owner = level.Get();
  const MergeHero* target = heroTarget.Get();
  if (!owner || !owner->IsFighting() || !target) return;
  if (target->IsDead()) {
    SetState(HeroState::FIND_TARGET);
    return;
  }
  const glm::vec3 own = Position();
  glm::vec3 direction = target->Position() - own;
  // Must come before the loop below, which dereferences each ally without a check.
  std::erase_if(hitAllies, [](const engine::Ref<MergeHero>& ally) { return !IsLiving(ally.Get()); });
  if (!hitAllies.empty()) {
    // Allies that touch push this one away from them, so that a crowd spreads out.
    glm::vec3 push(0.0f);
    for (const auto& ally : hitAllies) push += own - ally->Position();
    // With the target at (4,0,0) from here and one ally at (0,0,-1), the sum (4,0,1) is halved to
    // (2,0,0.5). Only its heading counts, because the step is normalised and its length comes from
    // dt and speed.
    direction = (direction + push) / static_cast<float>(hitAllies.size() + 1);
  }
  Owner().transform.SetPosition(own + engine::SafeNormalize(direction) * dt * speed);
  UpdateHPPos();
  UpdateGoldBarPos();
}

void MeleeHero::TriggerEnter(MergeHero& other) {
  if (heroState != HeroState::RUN || other.IsDead()) return;
  if (IsEnemy(other)) {
    // The touched enemy replaces the one being run to, and is stored before SetState so that the
    // attack starts with the right target.
    heroTarget = &other;
    RotateBodyToTarget(&other);
    SetState(HeroState::ATTACK);
    return;
  }
  if (!IsMelee(other)) return;
  if (other.IsAttack()) SetState(HeroState::ATTACK);
  const engine::Ref<MergeHero> ally(other);
  if (!other.IsDead() && std::find(hitAllies.begin(), hitAllies.end(), ally) == hitAllies.end())
    hitAllies.push_back(ally);
}

void MeleeHero::TriggerStay(MergeHero& other) {
  // Catches an enemy whose contact began while this hero was not running, which TriggerEnter
  // ignored.
  if (heroState == HeroState::RUN && IsEnemy(other) && !other.IsDead()) SetState(HeroState::ATTACK);
}

void MeleeHero::TriggerExit(MergeHero& other) {
  std::erase(hitAllies, engine::Ref<MergeHero>(other));
  if (heroState != HeroState::ATTACK || other.IsDead() || IsEnemy(other) || !IsMelee(other)) return;
  // Running needs a target to run to.
  const MergeHero* target = heroTarget.Get();
  // At 1.5 units from its target the hero runs on; at 0.8 it stays and keeps attacking.
  if (target && glm::distance(Position(), target->Position()) >= MIN_DISTANCE) SetState(HeroState::RUN);
}

void MeleeHero::TriggerAttackAnim() {
  MergeHero* target = heroTarget.Get();
  if (!target) return;
  int damage = atk;
  if (factionSide == FactionSide::OUR_SIDE) {
    const Level* owner = level.Get();
    // With atk 15 and a bonus of 1.5, 22.5 rounds to the even 22. Against a ranged target a factor
    // of 0.7 then gives 15.4, which the cast below cuts to 15.
    damage = RoundHalfEven((owner ? owner->GetBonusDamage() : 1.0f) * static_cast<float>(damage));
  }
  if (dynamic_cast<const RangedHero*>(target)) {
    const Level* owner = level.Get();
    damage = static_cast<int>((owner ? owner->GetAtkAdjustMeleeAndRanged() : 1.0f) * static_cast<float>(damage));
  }
  HitTarget(*target, damage, VFXType);
}

void MeleeHero::HitTarget(MergeHero& target, int damage, VFX effect) {
  if (target.IsDead()) return;
  target.Attacked(damage);
  Level* owner = level.Get();
  if (!owner) return;
  owner->PlayMeleeHitSfx();
  owner->Run(owner->GetFreeVFX(target.Position(), std::string(PoolName(effect))));
}

}  // namespace Quorbel
