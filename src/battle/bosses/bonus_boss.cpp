/*
 * Adds a pooled flash to each hit the boss takes. Attacked lets the melee hero handle the damage
 * first, then borrows an effect from the pool, and the effect's end event gives it back.
 */
#include "battle/bosses/bonus_boss.h"

#include "battle/pool/vfx_base.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

BonusBoss::BonusBoss() = default;
BonusBoss::~BonusBoss() = default;

Tervalo::GameFramework::GameObjectPool* BonusBoss::hitFXPool() {
  // Built at the first hit that finds a template; without one the result is null and Attacked
  // skips the flash.
  if (!_hitFXPool && hitTemplate) {
    engine::GameObject* under = hitPoint ? hitPoint.Get() : &Owner();
    _hitFXPool =
        std::make_unique<Tervalo::GameFramework::GameObjectPool>(GetWorld(), hitTemplate, kHitEffectCopies, under);
  }
  return _hitFXPool.get();
}

void BonusBoss::Attacked(int damage) {
  MeleeHero::Attacked(damage);
  // The flash plays for every hit, also for one its rage shrugs off.
  Tervalo::GameFramework::GameObjectPool* pool = hitFXPool();
  engine::GameObject* object = pool ? pool->Get() : nullptr;
  VFXBase* effect = object ? object->Get<VFXBase>() : nullptr;
  if (!effect) return;
  if (!object->ActiveSelf()) object->SetActive(true);
  effect->PlayEffect();
  const engine::Ref<BonusBoss> self(this);
  // The effect may end after the boss is gone, so the handler holds a reference and checks it
  // before touching the pool.
  effect->vfxEndEvent = [self](engine::GameObject& ended) {
    if (BonusBoss* boss = self.Get(); boss && boss->_hitFXPool) boss->_hitFXPool->Deactive(ended);
  };
}

}  // namespace Quorbel
