// The boss of the bonus level: a melee hero without a skill of its own that
// flashes a hit effect on every hit it takes, counted or not.
#pragma once

#include <memory>

#include "battle/heroes/melee_hero.h"
#include "framework/game_object_pool.h"
#include "framework/prefab.h"

namespace Quorbel {

class BonusBoss final : public MeleeHero {
 public:
  static constexpr int kHitEffectCopies = 1;

  Tervalo::GameFramework::Prefab hitTemplate;  // its hit effect, carrying a `VFXBase`

  BonusBoss();
  ~BonusBoss() override;
  void Attacked(int damage) override;

 private:
  Tervalo::GameFramework::GameObjectPool* hitFXPool();

  std::unique_ptr<Tervalo::GameFramework::GameObjectPool> _hitFXPool;  // made on first use, under the hit point
};

}  // namespace Quorbel
