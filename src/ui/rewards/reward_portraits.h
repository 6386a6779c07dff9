// Pictures of the reward models for the popups: the three chests, shut or
// open, and the heroes a chest gives, drawn from their models on first use
// and kept for the run. None where the run draws no portraits.
#pragma once

#include <optional>
#include <string>

#include "core/rewards/chest.h"
#include "engine/assets/assets.h"

namespace engine {
class World;
}

namespace Quorbel {

std::optional<engine::Sprite> ChestSprite(engine::World& world, Rewards::ChestKind kind, bool open);
/// Asks for the chests' pictures now, so that they are drawn before a popup needs them.
void WarmRewardPortraits(engine::World& world);
/// A hero of our side by id ("M3", "R0"): its own portrait where there is one, else the fox of the
/// melee chain or the rabbit of the ranged one.
std::optional<engine::Sprite> HeroSprite(engine::World& world, const std::string& heroId);

}  // namespace Quorbel
