// The volley boss: its skill shoots one arrow at each of the several enemies
// nearest to it, the number growing from skill to skill.
#pragma once

#include <vector>

#include "battle/heroes/ranged_hero.h"
#include "engine/animation/curve.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class MultipleSkillRanger final : public RangedHero {
 public:
  static constexpr float ARROW_TIMER = 0.75f;  // every volley arrow flies this long

  RangerArrow skillArrowType = RangerArrow::Bullet_1;
  VFX VFXSkillArrow = VFX::VFXFiredArrow1;  // at the bow as the volley leaves
  engine::Ref<engine::ParticleSystem> ragingFX;
  engine::Ref<engine::ParticleSystem> startSkillFX;
  std::vector<engine::Ref<engine::ParticleSystem>> skillFX;      // one per skill
  std::vector<int> targetNumbers{3, 5};                          // enemies each skill aims at, in turn
  std::vector<engine::Ref<engine::ParticleSystem>> targetMarks;  // under each target while the volley comes
  engine::Curve skillCurve = engine::Curve::Line(0, 0, 1, 1);    // the volley's easing
  float ARROW_FLY_HEIGHT = 10.0f;

  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void TriggerSkillAttack() override;
  void TriggerSkillEnd() override;
  void StartActiveSkill() override;
  void StartRagingPhase() override;

  int SkillID() const { return skillID; }
  const std::vector<engine::Ref<MergeHero>>& Targets() const { return nearestTarget; }

 private:
  engine::Task<> Volley(std::vector<engine::Ref<MergeHero>> targets, int skill);

  int skillID = 0;
  std::vector<engine::Ref<MergeHero>> nearestTarget;  // chosen as the skill starts
};

}  // namespace Quorbel
