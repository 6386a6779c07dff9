/*
 * Opens a burning window in TriggerSkillAttack and closes it in TriggerSkillEnd; in between,
 * TriggerStay deals the damage. StartActiveSkill switches the range collider on earlier, so
 * contacts reported before the hit are ignored by way of isSkillActive. hittedHero is emptied at
 * the end of a skill and on a reset, so that the next skill can burn the same heroes again.
 */
#include "battle/bosses/flame_dragon.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "battle/bosses/boss_effects.h"
#include "battle/level/level.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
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
  // Looked at on each update, because TriggerSkillEnd returns early in a final state and would
  // then leave the flame burning.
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

bool FlameDragon::SkillReachesTarget() const {
  const MergeHero* target = heroTarget.Get();
  if (!IsLiving(target)) return false;
  const engine::GameObject* range = rangeCollider.Get();
  const auto* reach = range ? range->Get<engine::SphereCollider>() : nullptr;
  const auto* body = target->Owner().Get<engine::SphereCollider>();
  if (!reach || !body) return true;  // nothing to measure by: the skill decides for itself
  // The body turns toward the target during the rage, and the flame with it:
  // measure the flame as it will stand then, as far ahead as it is now.
  const engine::WorldShape now = reach->Shape();
  const glm::vec3 from = Position();
  glm::vec3 ahead = now.center - from;
  glm::vec3 toward = target->Position() - from;
  // Distance and direction are taken on the ground plane; the flame keeps its own height.
  ahead.y = toward.y = 0;
  // A target on the very same spot gives no direction, and normalizing a zero vector would yield
  // no usable numbers.
  if (glm::length(toward) <= 0) return true;
  // With the body at (0, 0) in x and z, the flame's centre at (0, 4) and the target at (6, 0), the
  // flame is measured at (4, 0).
  const glm::vec3 turned = from + glm::normalize(toward) * glm::length(ahead);
  const engine::WorldShape flame = engine::WorldShape::Sphere({turned.x, now.center.y, turned.z}, now.radius);
  return engine::Overlap(flame, body->Shape());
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
  // Only a hero's first contact in the window burns it; later ones find it listed.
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
