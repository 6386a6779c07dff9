/*
 * Chooses the volley's targets as the skill starts and shoots at them from a coroutine when the
 * hit comes. StartActiveSkill fills nearestTarget, TriggerSkillAttack passes it to Volley by
 * value, and TriggerSkillEnd moves skillID on. A volley under way is therefore untouched by the
 * next skill's choice.
 */
#include "battle/bosses/multiple_skill_ranger.h"

#include "battle/board/faction_board.h"
#include "battle/bosses/boss_effects.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

// One target the volley does not bother to turn for.
constexpr size_t kTurnForTargets = 2;
// A target's mark rings its body, a little toward the board's camera (which
// looks from our side), so that heroes crowding round it do not hide it.
constexpr glm::vec3 kMarkOffset{0.0f, 0.0f, -0.8f};

}  // namespace

void MultipleSkillRanger::BeginLevel() {
  // Read before the base call, so that the preloading below is decided by the value on entry.
  const bool asked = poolsAsked;
  RangedHero::BeginLevel();
  skillID = 0;
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
  if (Level* owner = level.Get(); owner && !asked) {
    owner->PreloadPool(PoolName(skillArrowType));
    owner->PreloadPool(PoolName(VFXSkillArrow));
  }
}

void MultipleSkillRanger::UpdateLevel(float dt) {
  RangedHero::UpdateLevel(dt);
  UpdateSkillGauge(*this);
}

void MultipleSkillRanger::StartRagingPhase() {
  RestartEffect(ragingFX);
  PlayBossSound(kRageSound);
}

void MultipleSkillRanger::StartActiveSkill() {
  RestartEffect(startSkillFX);
  // Emptied before the early return, so that a skill without an enemy board leaves no old targets
  // for TriggerSkillAttack.
  nearestTarget.clear();
  FactionBoard* board = factionBoard.Get();
  FactionBoard* enemies = board ? board->FactionBoardTarget() : nullptr;
  if (!enemies || targetNumbers.empty()) return;
  // With the default {3, 5}, skill 0 asks for 3 enemies and skill 1 for 5.
  const int wanted = targetNumbers[static_cast<size_t>(skillID) % targetNumbers.size()];
  nearestTarget = enemies->FindNearestHeroes(*this, wanted);
  // Marks and targets pair up by index: with 5 targets and 3 marks, the last two targets go
  // unmarked.
  for (size_t i = 0; i < nearestTarget.size() && i < targetMarks.size(); ++i) {
    engine::ParticleSystem* mark = targetMarks[i].Get();
    if (!mark || !nearestTarget[i]) continue;
    mark->Owner().transform.SetPosition(nearestTarget[i]->GetHitPoint() + kMarkOffset);
    RestartEffect(mark);
  }
  if (nearestTarget.size() >= kTurnForTargets) RotateBodyToTarget(nearestTarget.front().Get());
}

void MultipleSkillRanger::TriggerSkillAttack() {
  if (IsFinalState(heroState) || nearestTarget.empty()) return;
  Run(Volley(nearestTarget, skillID));
}

// Both parameters are values, since the members may change while the coroutine is suspended.
engine::Task<> MultipleSkillRanger::Volley(std::vector<engine::Ref<MergeHero>> targets, int skill) {
  const engine::Ref<MultipleSkillRanger> self(this);
  Level* owner = level.Get();
  if (!owner) co_return;
  co_await owner->GetFreeVFX(ArrowPosition(0), std::string(PoolName(VFXSkillArrow)));
  // The boss may be gone after the wait, so self is tested before any member is read, and the
  // level is fetched anew.
  if (!self || !(owner = level.Get())) co_return;
  if (skill >= 0 && static_cast<size_t>(skill) < skillFX.size()) RestartEffect(skillFX[static_cast<size_t>(skill)]);
  owner->PlayRangerShotSfx(skillArrowType);
  PlayBossSound(kVolleySound);
  // The easing owns a copy of the curve and so never reaches back into the boss.
  const engine::Curve curve = skillCurve;
  const Easing easing = [curve](float t) { return curve.Evaluate(t); };
  // A target that has died meanwhile still gets its arrow, which does nothing on arrival.
  for (const auto& target : targets) {
    co_await SpawnArrowAt(skillArrowType, ArrowPosition(0), target, SkillDamage(), ARROW_FLY_HEIGHT, ARROW_TIMER,
                          easing);
    if (!self) co_return;
  }
}

void MultipleSkillRanger::TriggerSkillEnd() {
  if (IsFinalState(heroState)) return;
  RotateBodyToTarget(heroTarget.Get());
  for (const auto& mark : targetMarks) StopEmitting(mark);
  RangedHero::TriggerSkillEnd();
  // Wraps round: two entries give 0, 1, 0. The animator is told afterwards, so it receives the
  // next skill's id.
  if (!targetNumbers.empty()) skillID = (skillID + 1) % static_cast<int>(targetNumbers.size());
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
}

}  // namespace Quorbel
