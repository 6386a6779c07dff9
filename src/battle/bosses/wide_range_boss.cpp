/*
 * Gathers enemies from trigger contacts and strikes all those listed when the hit comes.
 * StartActiveSkill switches on the current skill's range, whose contacts reach TriggerEnter and
 * TriggerExit, and TriggerSkillAttack goes through the resulting inRangeEnemies. TriggerSkillEnd
 * switches the range off, empties the list and only then passes skillID on.
 */
#include "battle/bosses/wide_range_boss.h"

#include <algorithm>

#include "battle/bosses/boss_effects.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

void WideRangeBoss::BeginLevel() {
  MeleeHero::BeginLevel();
  skillID = 0;
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
}

void WideRangeBoss::ResetFightState() {
  MeleeHero::ResetFightState();
  inRangeEnemies.clear();
  // Switches off every range, whichever skill was under way.
  for (const auto& range : SkillRange)
    if (engine::GameObject* object = range.Get()) object->SetActive(false);
}

void WideRangeBoss::UpdateLevel(float dt) {
  MeleeHero::UpdateLevel(dt);
  if (level) UpdateSkillGauge(*this);
}

void WideRangeBoss::StartRagingPhase() {
  RestartEffect(ragingFX);
  PlayBossSound(kRageSound);
}

void WideRangeBoss::StartActiveSkill() {
  RestartEffect(startSkillFX);
  // A skill may lack a range or a mark: each list is checked against its own size.
  if (skillID >= 0 && static_cast<size_t>(skillID) < SkillRange.size())
    if (engine::GameObject* range = SkillRange[static_cast<size_t>(skillID)].Get(); range && !range->ActiveSelf())
      range->SetActive(true);
  if (skillID >= 0 && static_cast<size_t>(skillID) < rangeMarks.size())
    RestartEffect(rangeMarks[static_cast<size_t>(skillID)]);
}

void WideRangeBoss::TriggerEnter(MergeHero& other) {
  MeleeHero::TriggerEnter(other);
  const engine::Ref<MergeHero> ref(other);
  // One entry per hero, however many contacts report it, because the blow lands once per entry.
  if (IsEnemy(other) && std::find(inRangeEnemies.begin(), inRangeEnemies.end(), ref) == inRangeEnemies.end())
    inRangeEnemies.push_back(ref);
}

void WideRangeBoss::TriggerExit(MergeHero& other) {
  MeleeHero::TriggerExit(other);
  std::erase(inRangeEnemies, engine::Ref<MergeHero>(other));
}

void WideRangeBoss::TriggerSkillAttack() {
  if (IsFinalState(heroState)) return;
  for (const auto& mark : rangeMarks) StopEmitting(mark);
  for (const auto& effect : skillFX) RestartEffect(effect);
  PlayBossSound(kBlastSound);
  const int damage = SkillDamage();
  // Runs over a copy, so that an enter or exit during HitTarget can change the member list without
  // breaking this loop. Heroes that are gone read as null and are skipped.
  for (const auto& ref : std::vector<engine::Ref<MergeHero>>(inRangeEnemies))
    if (MergeHero* enemy = ref.Get()) HitTarget(*enemy, damage, VFXType);
}

void WideRangeBoss::TriggerSkillEnd() {
  if (IsFinalState(heroState)) return;
  // Has to come before skillID moves on, or the wrong range would be switched off.
  if (skillID >= 0 && static_cast<size_t>(skillID) < SkillRange.size())
    if (engine::GameObject* range = SkillRange[static_cast<size_t>(skillID)].Get(); range && range->ActiveSelf())
      range->SetActive(false);
  inRangeEnemies.clear();
  for (const auto& mark : rangeMarks) StopEmitting(mark);
  MeleeHero::TriggerSkillEnd();
  if (!SkillRange.empty()) skillID = (skillID + 1) % static_cast<int>(SkillRange.size());
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
}

}  // namespace Quorbel
