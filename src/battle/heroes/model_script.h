// Sits on a hero's animated model and passes the clips' events to the hero, so
// that all battle timing follows the clips. The clip names its events "Hit"
// and "Shoot" (a blow lands, a shot leaves), "AttackEnd", "SkillHit",
// "SkillEnd" and "RageEnd"; the entry names below are heard as well.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quorbel {

class MergeHero;

class ModelScript final : public engine::Component {
 public:
  engine::Ref<MergeHero> mergeHero;  // set on the template

  void Awake() override;

  void TriggerAttack();
  void TriggerAttackEnd();
  void TriggerSkillHit();
  void OnSkillEnd();
  void OnRageEnd();
  /// Calls the entry an event of that name stands for; unknown names do nothing.
  void OnAnimationEvent(const std::string& name);

 private:
  MergeHero* Hero();
  engine::Subscription events;
};

}  // namespace Quorbel
