/*
 * Turns the skill's hit into an object that the level drops where the target stands, taking
 * summonObjects in turn. skillID moves on inside TriggerSkillAttack, so a hit that finds no target
 * does not use up its turn.
 */
#include "battle/bosses/summon_magician.h"

#include "battle/board/faction_board.h"
#include "battle/bosses/boss_effects.h"
#include "battle/level/level.h"

namespace Quorbel {

void SummonMagician::BeginLevel() {
  // Taken before the base call, so that its value on entry decides whether to preload.
  const bool asked = poolsAsked;
  RangedHero::BeginLevel();
  skillID = 0;
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
  if (Level* owner = level.Get(); owner && !asked)
    for (SummonObjectType object : summonObjects) owner->PreloadPool(PoolName(object));
}

void SummonMagician::UpdateLevel(float dt) {
  RangedHero::UpdateLevel(dt);
  UpdateSkillGauge(*this);
}

void SummonMagician::StartRagingPhase() {
  RestartEffect(ragingFX);
  PlayBossSound(kRageSound);
}
void SummonMagician::StartActiveSkill() { RestartEffect(startSkillFX); }

void SummonMagician::TriggerSkillAttack() {
  if (IsFinalState(heroState)) return;
  // The target may have died during the wind-up; the nearest enemy then takes its place and the
  // body turns to it.
  if (!IsLiving(heroTarget.Get())) {
    const FactionBoard* board = factionBoard.Get();
    const FactionBoard* enemies = board ? board->FactionBoardTarget() : nullptr;
    heroTarget = enemies ? enemies->FindNearestHero(*this) : nullptr;
    RotateBodyToTarget(heroTarget.Get());
  }
  Level* owner = level.Get();
  MergeHero* target = heroTarget.Get();
  if (!owner || !target || summonObjects.empty()) return;
  const size_t skill = static_cast<size_t>(skillID) % summonObjects.size();
  // The level runs the task, not the boss; position and damage are evaluated at this moment.
  owner->Run(owner->SummonObject(summonObjects[skill], target->Position(), factionSide, SkillDamage()));
  if (skill < skillFX.size()) RestartEffect(skillFX[skill]);
  PlayBossSound(kSummonSound);
  // One entry keeps the id at 0; two give 0, 1, 0.
  skillID = (skillID + 1) % static_cast<int>(summonObjects.size());
}

}  // namespace Quorbel
