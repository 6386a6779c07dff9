// The summoning boss: its skill drops a falling object on its target.
#pragma once

#include <vector>

#include "battle/heroes/ranged_hero.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class SummonMagician final : public RangedHero {
 public:
  std::vector<SummonObjectType> summonObjects{SummonObjectType::Meteor};  // what each skill drops, in turn
  engine::Ref<engine::ParticleSystem> ragingFX;
  engine::Ref<engine::ParticleSystem> startSkillFX;
  std::vector<engine::Ref<engine::ParticleSystem>> skillFX;

  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void TriggerSkillAttack() override;
  void StartActiveSkill() override;
  void StartRagingPhase() override;

  int SkillID() const { return skillID; }

 private:
  int skillID = 0;
};

}  // namespace Quorbel
