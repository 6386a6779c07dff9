// The names of what the level pool serves besides heroes (whose pool names are
// their ids): effects, arrows and falling summon objects. A member's name is
// its pool name and the address of its template after "Prefabs/".
#pragma once

#include <string>
#include <string_view>

namespace Quorbel {

enum class VFX : int32_t {
  VFXMerge,
  VFXSlash,
  VFXSlash1,
  VFXSlash2,
  VFXSlash3,
  VFXSlash4,
  VFXSlash5,
  VFXSlash6,
  Bullet_Hit_1,
  Bullet_Hit_2,
  Bullet_Hit_3,
  Bullet_Hit_4,
  Bullet_Hit_5,
  Bullet_Hit_6,
  Bullet_Hit_7,
  Bullet_Hit_8,
  Bullet_Hit_9,
  Bullet_Hit_10,
  VFXFiredArrow1,
  VFXFiredArrow2,
  VFXFiredArrow3,
  VFXFiredArrow4,
  VFXFiredArrow5,
  VFXFiredArrow6,
  VFXFiredArrow7,
  Muzzle_1,
  Muzzle_2,
  Muzzle_3,
  Muzzle_4,
  Muzzle_5,
  Muzzle_6,
  Muzzle_7,
  Muzzle_8,
  Muzzle_9,
  Muzzle_10,
  VFXHeroAppear,
  VFXGoldenBall,
  VFXMeteorExplode,
  VFXMeteorExplode_1,
  VFXMeteorExplode_2,
  VFXMeteorExplode_3,
  VFXMeteorExplode_4,
  VFXMeteorExplode_5,
  VFXMeteorExplode_6,
  VFXMeteorExplode_7,
};
inline constexpr int kVFXCount = 45;

enum class RangerArrow : int32_t {
  Bullet_1,
  Bullet_2,
  Bullet_3,
  Bullet_4,
  Bullet_5,
  Bullet_6,
  Bullet_7,
  Bullet_8,
  Bullet_9,
  Bullet_10,
};
inline constexpr int kRangerArrowCount = 10;

enum class SummonObjectType : int32_t {
  Meteor,
  Meteor_1,
  Meteor_2,
  Meteor_3,
  Meteor_4,
  Meteor_5,
  Meteor_6,
  Meteor_7,
};
inline constexpr int kSummonObjectTypeCount = 8;

/// The pool name of a member; empty for a value outside the enumeration.
std::string_view PoolName(VFX effect);
std::string_view PoolName(RangerArrow arrow);
std::string_view PoolName(SummonObjectType object);

/// The member of that name; false for a name that is none.
bool ParsePoolName(std::string_view name, VFX& effect);
bool ParsePoolName(std::string_view name, RangerArrow& arrow);
bool ParsePoolName(std::string_view name, SummonObjectType& object);

}  // namespace Quorbel
