/*
 * Turns the named events of a model's clips into calls on the hero that owns the model. `Awake`
 * subscribes to the animator, `OnAnimationEvent` picks the entry by name, and the entry forwards
 * to the hero found by `Hero`.
 */
#include "battle/heroes/model_script.h"

#include "battle/heroes/merge_hero.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

// Without an animator on the same object nothing is subscribed, and only direct calls to the
// entries reach the hero.
void ModelScript::Awake() {
  if (engine::Animator* animator = Get<engine::Animator>())
    events = animator->onAnimationEvent.Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
}

// Null when no hero is set; each entry then does nothing beyond this warning.
MergeHero* ModelScript::Hero() {
  MergeHero* hero = mergeHero.Get();
  if (!hero) engine::LogWarning("mergeHero null");
  return hero;
}

void ModelScript::TriggerAttack() {
  if (MergeHero* hero = Hero()) hero->TriggerAttack();
}

void ModelScript::TriggerAttackEnd() {
  if (MergeHero* hero = Hero()) hero->TriggerAttackEnd();
}

void ModelScript::TriggerSkillHit() {
  if (MergeHero* hero = Hero()) hero->TriggerSkillAttack();
}

void ModelScript::OnSkillEnd() {
  if (MergeHero* hero = Hero()) hero->TriggerSkillEnd();
}

void ModelScript::OnRageEnd() {
  if (MergeHero* hero = Hero()) hero->OnRageEnd();
}

void ModelScript::OnAnimationEvent(const std::string& name) {
  // Names must match exactly, including case.
  if (name == "Hit" || name == "Shoot" || name == "TriggerAttack") {
    TriggerAttack();
  } else if (name == "AttackEnd" || name == "TriggerAttackEnd") {
    TriggerAttackEnd();
  } else if (name == "SkillHit" || name == "TriggerSkillHit") {
    TriggerSkillHit();
  } else if (name == "SkillEnd" || name == "OnSkillEnd") {
    OnSkillEnd();
  } else if (name == "RageEnd" || name == "OnRageEnd") {
    OnRageEnd();
  }
}

}  // namespace Quorbel
