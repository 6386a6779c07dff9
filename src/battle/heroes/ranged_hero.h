// A hero that stands on its seat and shoots its target: one arrow from each of
// its arrow points per attack, the points' shares adding up to its attack.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "battle/heroes/merge_hero.h"
#include "battle/items/easing.h"
#include "battle/pool/pool_names.h"
#include "engine/core/task.h"

namespace Quorbel {

class RangedHero : public MergeHero {
 public:
  static constexpr float ARROW_FLY_HEIGHT = 2.0f;  // how far an arrow's arc rises, units
  static constexpr float kFlightTimeFromDistance = -1.0f;
  // Built ahead, for each arrow point: a shot's arrows and muzzle flashes may
  // still fly when the next shot leaves, and its hits outlast the flight.
  static constexpr int kShotsAtOnce = 2;
  static constexpr int kHitsAtOnce = 4;

  RangerArrow arrowType = RangerArrow::Bullet_1;  // the arrow's pool name, set on the template
  VFX VFXArcheryType = VFX::Muzzle_1;             // the muzzle effect's pool name
  VFX arrowHitType = VFX::Bullet_Hit_1;  // the hit effect its arrows play, built ahead (the arrow's own decides)
  std::vector<engine::Ref<engine::GameObject>> arrowPoint;  // one arrow leaves each per attack

  void BeginLevel() override;
  void StartFight() override { MergeHero::StartFight(); }
  void TriggerAttackAnim() override;
  void FindTarget() override;

  /// Asks the level to launch one arrow from `position` at `hero`.
  engine::Task<> SpawnArrowAt(RangerArrow type, glm::vec3 position, engine::Ref<MergeHero> hero, int damage, float up,
                              float flyTimer, Easing easing);
  /// Where arrow point `index` stands; zero beyond the points. Without points
  /// the hero shoots from its hit point.
  glm::vec3 ArrowPosition(int index) const;
  int ArrowPointCount() const { return arrowPoint.empty() ? 1 : static_cast<int>(arrowPoint.size()); }
  /// Arrows one shot may hold: points past these shoot nothing.
  static constexpr int kMostArrows = 8;
  /// The damage each arrow of one shot carries, in point order. Held in place:
  /// it is worked out at every shot.
  struct Shares {
    std::array<int, kMostArrows> each{};
    int count = 0;
    std::span<const int> View() const { return {each.data(), static_cast<size_t>(count)}; }
  };
  Shares ArrowShares() const;

 private:
  engine::Task<> Shoot(engine::Ref<MergeHero> target);
  glm::vec3 ArrowForward(int index) const;
};

}  // namespace Quorbel
