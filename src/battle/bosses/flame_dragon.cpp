#include "battle/bosses/flame_dragon.h"

#include <algorithm>

#include "battle/bosses/boss_effects.h"
#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

void FlameDragon::BeginLevel() {
  RangedHero::BeginLevel();
  skillID = 0;
  if (engine::Animator* model = animator(); model && model->Controller()) model->SetInteger(SkillID_PARAM, skillID);
}

void FlameDragon::ResetFightState() {
  isSkillActive = false;
  hittedHero.clear();
  if (engine::GameObject* range = rangeCollider.Get()) range->SetActive(false);
}

void FlameDragon::UpdateLevel(float dt) {
  RangedHero::UpdateLevel(dt);
  UpdateSkillGauge(*this);
  if (IsDead())
    if (engine::ParticleSystem* flame = flameFX.Get(); flame && flame->IsPlaying())
      flame->Stop(engine::ParticleStop::StopEmitting);
}

void FlameDragon::StartRagingPhase() {
  RestartEffect(ragingFX);
  PlayBossSound(kRageSound);
}

void FlameDragon::StartActiveSkill() {
  RestartEffect(startSkillFX);
  if (engine::GameObject* range = rangeCollider.Get()) range->SetActive(true);
}

void FlameDragon::TriggerSkillAttack() {
  if (IsFinalState(heroState)) return;
  isSkillActive = true;
  RestartEffect(flameFX);
  PlayBossSound(kFlameSound);
}

void FlameDragon::TriggerStay(MergeHero& other) {
  RangedHero::TriggerStay(other);
  if (!isSkillActive || !IsEnemy(other) || other.IsDead()) return;
  const engine::Ref<MergeHero> ref(other);
  if (std::find(hittedHero.begin(), hittedHero.end(), ref) != hittedHero.end()) return;
  hittedHero.push_back(ref);
  other.Attacked(SkillDamage());
}

void FlameDragon::TriggerSkillEnd() {
  if (IsFinalState(heroState)) return;
  RangedHero::TriggerSkillEnd();
  isSkillActive = false;
  hittedHero.clear();
  if (engine::GameObject* range = rangeCollider.Get()) range->SetActive(false);
  if (engine::ParticleSystem* flame = flameFX.Get(); flame && flame->IsPlaying())
    flame->Stop(engine::ParticleStop::StopEmitting);
}

}  // namespace Quorbel
