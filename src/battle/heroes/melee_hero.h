// A hero that runs to its target and strikes it. Melee heroes of one side that
// touch push each other apart as they run, and one that runs into an ally
// already fighting joins in against its own target.
#pragma once

#include <vector>

#include "battle/heroes/merge_hero.h"
#include "battle/pool/pool_names.h"

namespace Quorbel {

class MeleeHero : public MergeHero {
 public:
  static constexpr float speed = 4.0f;         // run speed, units per second of level time
  static constexpr int kSlashesAtOnce = 3;     // its hit effects that may play at once
  static constexpr float MIN_DISTANCE = 1.0f;  // nearer than this to its target, a hero counts as there

  VFX VFXType = VFX::VFXSlash;  // the hit effect's pool name; the template may choose another slash

  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void TriggerAttackAnim() override;
  void FindTarget() override;
  void TriggerEnter(MergeHero& other) override;
  void TriggerStay(MergeHero& other) override;
  void TriggerExit(MergeHero& other) override;

  /// A blow of `damage` on `target`, landing at once unless it has died; the
  /// hit effect follows.
  void HitTarget(MergeHero& target, int damage, VFX effect);
  size_t TouchingAllies() const { return hitAllies.size(); }

 protected:
  void ResetFightState() override { hitAllies.clear(); }

 private:
  void AttackStep();
  void RunStep(float dt);

  std::vector<engine::Ref<MergeHero>> hitAllies;  // allied melee heroes touching this one
};

}  // namespace Quorbel
