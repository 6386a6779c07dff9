/*
 * Translates between enumeration members and pool names in both directions. Each enumeration has
 * one table, indexed by the member's value, and both directions read that same table. The public
 * overloads pick the table by argument type and leave the work to two shared templates.
 */
#include "battle/pool/pool_names.h"

#include <array>

namespace Quorbel {

namespace {

// The order must match the enumeration: VFXHeroAppear has value 35 and its name stands at index
// 35. A missing entry would still compile, leaving an empty name at the end.
constexpr std::array<std::string_view, kVFXCount> kVFXNames{
    "VFXMerge",           "VFXSlash",           "VFXSlash1",          "VFXSlash2",          "VFXSlash3",
    "VFXSlash4",          "VFXSlash5",          "VFXSlash6",          "Bullet_Hit_1",       "Bullet_Hit_2",
    "Bullet_Hit_3",       "Bullet_Hit_4",       "Bullet_Hit_5",       "Bullet_Hit_6",       "Bullet_Hit_7",
    "Bullet_Hit_8",       "Bullet_Hit_9",       "Bullet_Hit_10",      "VFXFiredArrow1",     "VFXFiredArrow2",
    "VFXFiredArrow3",     "VFXFiredArrow4",     "VFXFiredArrow5",     "VFXFiredArrow6",     "VFXFiredArrow7",
    "Muzzle_1",           "Muzzle_2",           "Muzzle_3",           "Muzzle_4",           "Muzzle_5",
    "Muzzle_6",           "Muzzle_7",           "Muzzle_8",           "Muzzle_9",           "Muzzle_10",
    "VFXHeroAppear",      "VFXGoldenBall",      "VFXMeteorExplode",   "VFXMeteorExplode_1", "VFXMeteorExplode_2",
    "VFXMeteorExplode_3", "VFXMeteorExplode_4", "VFXMeteorExplode_5", "VFXMeteorExplode_6", "VFXMeteorExplode_7",
};

// Values start at 0, so "Bullet_1" stands at index 0.
constexpr std::array<std::string_view, kRangerArrowCount> kArrowNames{
    "Bullet_1", "Bullet_2", "Bullet_3", "Bullet_4", "Bullet_5",
    "Bullet_6", "Bullet_7", "Bullet_8", "Bullet_9", "Bullet_10",
};

constexpr std::array<std::string_view, kSummonObjectTypeCount> kSummonNames{
    "Meteor", "Meteor_1", "Meteor_2", "Meteor_3", "Meteor_4", "Meteor_5", "Meteor_6", "Meteor_7",
};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // A negative value becomes a huge index here, so the one comparison below rejects it as well.
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view{};
}

// Compares whole names, case included, from the front. On a miss `value` keeps what it held, so
// callers must look at the result first.
template <class E, size_t N>
bool Parse(const std::array<std::string_view, N>& names, std::string_view name, E& value) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) {
      value = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace

// The returned views point at string literals and stay valid for the whole run.
std::string_view PoolName(VFX effect) { return NameOf(kVFXNames, effect); }
std::string_view PoolName(RangerArrow arrow) { return NameOf(kArrowNames, arrow); }
std::string_view PoolName(SummonObjectType object) { return NameOf(kSummonNames, object); }

bool ParsePoolName(std::string_view name, VFX& effect) { return Parse(kVFXNames, name, effect); }
bool ParsePoolName(std::string_view name, RangerArrow& arrow) { return Parse(kArrowNames, name, arrow); }
bool ParsePoolName(std::string_view name, SummonObjectType& object) { return Parse(kSummonNames, name, object); }

}  // namespace Quorbel
