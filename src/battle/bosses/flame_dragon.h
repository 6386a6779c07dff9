// The flame boss: between its skill's hit and its end, a flame burns every
// enemy it touches, each once per skill. The flame reaches only so far ahead:
// while its target stands beyond it, the dragon shoots instead.
#pragma once

#include <vector>

#include "battle/heroes/ranged_hero.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class FlameDragon final : public RangedHero {
 public:
  engine::Ref<engine::ParticleSystem> ragingFX;
  engine::Ref<engine::ParticleSystem> startSkillFX;
  engine::Ref<engine::ParticleSystem> flameFX;
  engine::Ref<engine::GameObject> rangeCollider;  // holds the flame's trigger collider; off outside the skill

  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void TriggerSkillAttack() override;
  void TriggerSkillEnd() override;
  void TriggerStay(MergeHero& other) override;
  void StartActiveSkill() override;
  void StartRagingPhase() override;
  /// Whether the flame, once the body has turned to the target, would touch it.
  bool SkillReachesTarget() const override;

  bool IsSkillActive() const { return isSkillActive; }
  size_t BurnedCount() const { return hittedHero.size(); }

 protected:
  void ResetFightState() override;

 private:
  int skillID = 0;
  std::vector<engine::Ref<MergeHero>> hittedHero;  // burned by the current skill
  bool isSkillActive = false;
};

}  // namespace Quorbel
