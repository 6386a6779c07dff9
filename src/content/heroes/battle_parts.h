// What the battle shows besides the heroes themselves, as level-pool templates
// and the parts of a boss's skill: the pooled effects (several names share one
// design), the arrows and the falling meteors with their models, and each
// boss's rage, skill effects and skill ranges. Sizes are in world units on the
// level's seats of `content::kSeatSize`.
#pragma once

#include <string_view>

#include "battle/pool/pool_names.h"

namespace engine {
class GameObject;
}

namespace Quorbel {

class WideRangeBoss;
class MultipleSkillRanger;
class SummonMagician;
class FlameDragon;

/// The effect file (in assets/effects) behind a pooled effect's name.
std::string_view EffectDesign(VFX effect);

/// A pooled effect: the design of `effect`, playing only when the level asks
/// and going back to its pool once its last particle is gone. Without the
/// world's effect library it is an empty effect that ends at once.
void BuildPooledEffect(engine::GameObject& root, VFX effect);
void BuildArrow(engine::GameObject& root);
/// A meteor: its rock falls with a trail onto a mark on the ground, and its
/// reach takes in the seats beside the one it falls on.
void BuildDrop(engine::GameObject& root);

/// A boss's rage and skill effects and its skill ranges, on a boss whose model
/// child is already built.
void AddSkillParts(WideRangeBoss& boss, engine::GameObject& root);
void AddSkillParts(MultipleSkillRanger& boss, engine::GameObject& root);
void AddSkillParts(SummonMagician& boss, engine::GameObject& root);
void AddSkillParts(FlameDragon& boss, engine::GameObject& root);

}  // namespace Quorbel
