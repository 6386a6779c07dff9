#include "battle/items/drop_object.h"

#include <algorithm>

#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void DropObject::BeginLevel() {
  ticker = 0;
  landed = false;
  startPos = kUp * startHeight;
  if (engine::GameObject* part = display.Get()) part->transform.localPosition = startPos;
  nearestHero.clear();
  // The landing effect is asked for before the fall ends, so that the blast
  // never waits for its template; once, as this object falls again and again.
  if (Level* owner = level.Get(); owner && !explodeAsked) {
    explodeAsked = true;
    owner->PreloadPool(PoolName(explodeFX));
  }
}

void DropObject::UpdateLevel(float dt) {
  if (!IsActiveAndEnabled() || landed || ticker >= dropTimer) return;
  ticker += dt;
  // A fall whose ticker reaches its time exactly lands too.
  if (ticker >= dropTimer) {
    ticker = dropTimer;
    Explode();
    return;
  }
  const float f = std::clamp(dropCurve.Evaluate(ticker / dropTimer), 0.0f, 1.0f);
  if (engine::GameObject* part = display.Get())
    part->transform.localPosition = startPos + (glm::vec3(0.0f) - startPos) * f;
}

void DropObject::OnTriggerEnter(engine::Collider&, engine::Collider& other) {
  const Level* owner = level.Get();
  if (!owner || !owner->IsFighting()) return;
  MergeHero* hero = other.Owner().Get<MergeHero>();
  if (!hero || hero->Side() == boardSide) return;
  const engine::Ref<MergeHero> ref(hero);
  if (std::find(nearestHero.begin(), nearestHero.end(), ref) == nearestHero.end()) nearestHero.push_back(ref);
}

void DropObject::OnTriggerExit(engine::Collider&, engine::Collider& other) {
  const Level* owner = level.Get();
  if (!owner || !owner->IsFighting()) return;
  if (MergeHero* hero = other.Owner().Get<MergeHero>()) std::erase(nearestHero, engine::Ref<MergeHero>(hero));
}

void DropObject::Explode() {
  landed = true;
  Level* owner = level.Get();
  if (!owner) return;
  // Who is hit and how hard is settled now: the object goes back to its pool
  // first and may fall again, for someone else, before its damage lands.
  std::vector<engine::Ref<MergeHero>> hit = std::move(nearestHero);
  nearestHero.clear();
  const glm::vec3 at = Owner().transform.Position();
  owner->DeactivePoolItem(Owner());
  owner->Run([](engine::Ref<Level> level, glm::vec3 at, VFX effect, std::vector<engine::Ref<MergeHero>> heroes,
                int damage) -> engine::Task<> {
    if (Level* l = level.Get()) co_await l->GetFreeVFX(at, std::string(PoolName(effect)));
    for (const auto& ref : heroes)
      if (MergeHero* hero = ref.Get(); hero && !hero->IsDead()) hero->Attacked(damage);
    if (Level* l = level.Get()) l->PlayRangerHitSfx(effect);
  }(engine::Ref<Level>(owner), at, explodeFX, std::move(hit), atk));
}

}  // namespace Quorbel
