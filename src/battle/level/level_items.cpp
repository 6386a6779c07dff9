// What the level's items ask of it: pooled objects and effects, arrows and
// falling objects, bars, screen positions, layers and sounds.
#include "battle/heroes/hero_bars.h"
#include "battle/heroes/merge_hero.h"
#include "battle/heroes/ranged_hero.h"
#include "battle/items/arrow.h"
#include "battle/items/drop_object.h"
#include "battle/level/level.h"
#include "battle/pool/vfx_base.h"
#include "core/hub/game_master.h"
#include "engine/render/layers.h"
#include "framework/asset_manager.h"
#include "framework/sound/sound_helper.h"
#include "framework/ui/position_mapper.h"

namespace Quorbel {

using Tervalo::GameFramework::AssetManager;
using Tervalo::GameFramework::PlaySfx;
using Tervalo::GameFramework::SoundNames;

// ---- pooled objects ----------------------------------------------------------------

engine::Task<> Level::GetFreeVFX(glm::vec3 position, std::string poolName) {
  // A zero forward tells SpawnMuzzleVFX to leave the effect's rotation alone.
  co_await SpawnMuzzleVFX(position, glm::vec3(0.0f), std::move(poolName));
}

engine::Task<> Level::SpawnMuzzleVFX(glm::vec3 position, glm::vec3 forward, std::string poolName) {
  const GameMaster* hub = Hub();
  // With effects switched off nothing is taken from the pool. A missing hub does not block them.
  if (hub && !hub->IsActiveEffect()) co_return;
  const engine::Ref<Level> self(this);
  const engine::Ref<VFXBase> effect = co_await GetFreeItem<VFXBase>(poolName);
  // Taking an object from the pool may wait, so the level can be gone by now, or the pool may have
  // given nothing.
  if (!self || !effect) co_return;
  engine::GameObject& object = effect->Owner();
  object.transform.SetPosition(position);
  // LookAt takes a point, not a direction: from (1, 0, 0) with forward (0, 0, 1) the effect faces
  // (1, 0, 1). A zero forward would aim at the effect's own position, which gives no direction.
  if (forward != glm::vec3(0.0f)) object.transform.LookAt(position + forward);
  // The name doubles as the pool key. DeactivePoolItem reads it back to find the right pool, so it
  // must be set before the effect can end.
  object.name = poolName;
  // Attached before PlayEffect, so even an effect that ends at once finds its way back. The
  // callback holds a reference to the level and does nothing once the level is gone.
  effect->vfxEndEvent = [self](engine::GameObject& ended) {
    if (Level* level = self.Get()) level->DeactivePoolItem(ended);
  };
  object.SetActive(true);
  effect->PlayEffect();
}

// The shooter is needed only at the start and is not passed to the arrow, so a shot already asked
// for goes on even if the shooter disappears during the wait.
engine::Task<> Level::SpawnArrow(RangerArrow arrowType, glm::vec3 position, engine::Ref<RangedHero> attackHero,
                                 engine::Ref<MergeHero> targetHero, int atk, float up, float flyTimer, Easing easing) {
  if (!attackHero || !targetHero) co_return;
  const engine::Ref<Level> self(this);
  const std::string name(PoolName(arrowType));
  const engine::Ref<Arrow> arrow = co_await GetFreeItem<Arrow>(name);
  if (!self || !arrow) co_return;
  arrow->Owner().name = name;
  // Set up before activation, so an arrow taken from the pool does not appear with the target or
  // path of an earlier shot.
  arrow->Init(targetHero, position, atk, up, flyTimer, std::move(easing));
  arrow->Owner().SetActive(true);
  AddItem(*arrow);
}

engine::Task<> Level::SummonObject(SummonObjectType objType, glm::vec3 endPos, FactionSide summonSide, int atk) {
  const engine::Ref<Level> self(this);
  const std::string name(PoolName(objType));
  const engine::Ref<DropObject> drop = co_await GetFreeItem<DropObject>(name);
  if (!self || !drop) co_return;
  drop->Owner().name = name;
  drop->Owner().transform.SetPosition(endPos);
  // Damage and side are set while the object is neither active nor among the level's items, so it
  // is not ticked with values from an earlier use.
  drop->Init(atk, summonSide);
  AddItem(*drop);
  drop->Owner().SetActive(true);
}

// Loads only the prefab and adds no copies to the pool; PreloadPool is the one that asks for
// copies.
void Level::PreloadArrow(RangerArrow arrowType) {
  if (AssetManager* assets = AssetManager::Instance(GetWorld()))
    assets->PreloadPrefab(std::string(PoolName(arrowType)));
}

void Level::PreloadPool(std::string_view poolName, int copies) {
  if (GamePool* pool = gamePool.Get()) pool->Preload(std::string(poolName), copies);
}

void Level::DeactivePoolItem(std::string poolName, engine::GameObject& object) {
  if (GamePool* pool = gamePool.Get()) pool->Deactive(std::move(poolName), object);
}

// Relies on the object still carrying the name given at spawn. Renaming a pooled object would send
// it to another pool.
void Level::DeactivePoolItem(engine::GameObject& object) { DeactivePoolItem(object.name, object); }

// ---- bars and the screen -------------------------------------------------------------

void Level::SetHeroBars(HeroBars* source, engine::Component* owner) {
  // Source and owner belong together and must be replaced together. The methods below go through
  // Bars() and not through this field.
  bars = source;
  barsOwner = owner;
}

// Gives null when no bar source is set, for instance before the HUD supplies one, so the result
// must be tested.
HeroHPBar* Level::RequestHPBar(bool isEnemy) {
  HeroBars* source = Bars();
  return source ? source->GetHPBar(isEnemy) : nullptr;
}

HeroHPBar* Level::RequestBossHPBar(const std::string& bossName) {
  HeroBars* source = Bars();
  return source ? source->GetBossHPBar(bossName) : nullptr;
}

HeroGoldBar* Level::RequestGoldBar() {
  HeroBars* source = Bars();
  return source ? source->GetGoldBar() : nullptr;
}

// Pass the same isEnemy value the bar was requested with, since the source tells the sides apart
// by it.
void Level::ReturnHPPool(bool isEnemy, HeroHPBar& bar) {
  if (HeroBars* source = Bars()) source->ReturnHPBar(isEnemy, bar);
}

void Level::ReturnGoldBarPool(HeroGoldBar& bar) {
  if (HeroBars* source = Bars()) source->ReturnGoldBar(bar);
}

// No value means that the camera or the mapper is missing. The mapper is looked up on first need
// and only a found one is kept, so a failed lookup is tried again. This uses mCamera, while
// GetPointOnPlane casts its ray from mainCamera.
std::optional<glm::vec2> Level::GetUIPosition(glm::vec3 world) const {
  const engine::Camera* camera = mCamera.Get();
  if (!camera) return std::nullopt;
  const PositionMapper* mapper = positionMapper.Get();
  if (!mapper) {
    mapper = PositionMapper::Instance(GetWorld());
    if (!mapper) return std::nullopt;
    positionMapper = mapper;
  }
  return glm::vec2(mapper->WorldToCanvasPosition(world, *camera));
}

// Keeps whatever NameToLayer returns, even for an unknown name, so a layer registered later under
// that name would not be noticed here.
int Level::GetLayer(const std::string& name) {
  if (auto it = layerIDs.find(name); it != layerIDs.end()) return it->second;
  const int layer = engine::Layers::NameToLayer(name);
  layerIDs[name] = layer;
  return layer;
}

// ---- sounds ------------------------------------------------------------------------------

void Level::PlayRangerShotSfx(RangerArrow) { PlaySfx(SoundNames::SFX_BOW_SHOT); }
// The effect kind is ignored: ranged hits share one sound, just as ranged shots do.
void Level::PlayRangerHitSfx(VFX) { PlaySfx(SoundNames::SFX_BOW_HIT); }
void Level::PlayMeleeAttackSfx() { PlaySfx(SoundNames::SFX_MELEE_ATTACK); }
void Level::PlayMeleeHitSfx() { PlaySfx(SoundNames::SFX_SWORD_HIT_1); }

}  // namespace Quorbel
