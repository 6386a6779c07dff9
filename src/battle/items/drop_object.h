// The object a summoning boss drops on its target's position (a meteor): its
// visible part falls from a height along a curve, and on landing it hurts every
// enemy hero inside its trigger collider. Taken from the level's pool by the
// level, which places, initialises, registers and activates it; it goes back to
// the pool by its object name when it explodes.
#pragma once

#include <vector>

#include "battle/board/faction_side.h"
#include "battle/level/level_item.h"
#include "battle/pool/pool_names.h"
#include "engine/animation/curve.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/trigger_listener.h"

namespace Quorbel {

class MergeHero;

class DropObject final : public LevelItem, public engine::TriggerListener {
 public:
  VFX explodeFX = VFX::VFXMeteorExplode;                      // the landing effect's pool name
  engine::Ref<engine::GameObject> display;                    // the falling visible part, a child
  engine::Ref<engine::ParticleSystem> appearFX;               // the template's; no code plays it
  float startHeight = 10.0f;                                  // where the visible part falls from, units
  float dropTimer = 1.0f;                                     // the fall, seconds of level time
  engine::Curve dropCurve = engine::Curve::Line(0, 0, 1, 1);  // the fall's profile over 0..1

  void Init(int damage, FactionSide side) {
    atk = damage;
    boardSide = side;
  }
  /// Every registration starts the fall afresh.
  void BeginLevel() override;
  void UpdateLevel(float dt) override;
  void OnTriggerEnter(engine::Collider& own, engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& own, engine::Collider& other) override;

  float Ticker() const { return ticker; }
  bool HasLanded() const { return landed; }
  size_t TouchingCount() const { return nearestHero.size(); }

 private:
  void Explode();

  float ticker = 0;
  glm::vec3 startPos{0.0f};
  std::vector<engine::Ref<MergeHero>> nearestHero;  // enemies touching the collider now
  int atk = 1;
  FactionSide boardSide = FactionSide::ENEMY_SIDE;  // the side that summoned it
  bool landed = false;
  bool explodeAsked = false;  // the landing effect's pool has been told of this object, once for its life
};

}  // namespace Quorbel
