// The wide-blow boss: its skill strikes every enemy inside its wide range, or
// touching its body, at once.
#pragma once

#include <vector>

#include "battle/heroes/melee_hero.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class WideRangeBoss final : public MeleeHero {
 public:
  engine::Ref<engine::ParticleSystem> ragingFX;
  engine::Ref<engine::ParticleSystem> startSkillFX;
  std::vector<engine::Ref<engine::ParticleSystem>> skillFX;
  std::vector<engine::Ref<engine::GameObject>> SkillRange;      // one range collider per skill, off outside it
  std::vector<engine::Ref<engine::ParticleSystem>> rangeMarks;  // each skill's reach on the ground, as it winds up

  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void TriggerSkillAttack() override;
  void TriggerSkillEnd() override;
  void TriggerEnter(MergeHero& other) override;
  void TriggerExit(MergeHero& other) override;
  void StartActiveSkill() override;
  void StartRagingPhase() override;

  int SkillID() const { return skillID; }
  size_t InRangeCount() const { return inRangeEnemies.size(); }

 protected:
  void ResetFightState() override;

 private:
  int skillID = 0;
  std::vector<engine::Ref<MergeHero>> inRangeEnemies;
};

}  // namespace Quorbel
