// The templates of the level pool: every hero and boss of the master data, the
// arrows, the falling objects and the effects, registered with the assets at
// "Prefabs/" + their pool name. A hero is the battle's hero on a body (its
// collider, its aim and bar points) carrying a model child with its clips; its
// cloth shows its side, blue for the player's and red for the enemy's. Each
// step up a merge chain stands a little taller, and its look (animal, build, gear) is
// grander.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/meadow.h"

namespace engine {
struct Bounds;
class Assets;
class ModelLibrary;
class PortraitCache;
}  // namespace engine

namespace Quorbel {

class MasterRows;

/// Registers the templates of `heroIds` (rows of `rows`) and of every arrow,
/// falling object and effect.
void RegisterLevelTemplates(engine::Assets& assets, const MasterRows& rows, const std::vector<std::string>& heroIds);

/// Registers a portrait of each of `heroIds` (bosses in their side's red) as its icon
/// ("Icons/" + id), for the storage slots and cards. Each hero's model is read
/// from `models` (which outlives the drawing) when its portrait is first drawn.
void RegisterHeroPortraits(engine::Assets& assets, engine::ModelLibrary& models, engine::PortraitCache& portraits,
                           const MasterRows& rows, const std::vector<std::string>& heroIds);

/// The model file hero or boss `id` shows ("models/heroes/fox.json"); empty
/// when the id is unknown and no hero below it in its chain has a look.
std::string_view HeroModelFile(const MasterRows& rows, std::string_view id);

/// The share of its seat's allowance a hero `rank` steps up its chain stands
/// at: about 0.85 for the first, 1 for the last (rank 11) and beyond.
float RankScale(int rank);

/// The scale a hero `rank` steps up its chain is drawn at on the board: world
/// units per model unit (models are drawn for a one-unit seat).
float HeroModelScale(int rank);

/// How far from the middle of its seat a hero may reach, each way, in world
/// units: a blade or a wing tip may overhang the seat's edge a little, yet
/// ground shows between neighbours' bodies.
inline constexpr float kSeatReach = 0.55f * content::kSeatSize;

/// `scale` (world units per model unit), made smaller if need be so that a
/// model of resting bounds `rest` keeps within kSeatReach of its seat's middle.
float FitToSeat(const engine::Bounds& rest, float scale);

/// The scale (world units per model unit) a hero of resting bounds `rest`
/// is drawn at on its seat with RankScale `rankScale`: the most its seat allows
/// (held to what most heroes' seats allow), times its rank's share. Never beyond kSeatReach.
float HeroScaleOnSeat(const engine::Bounds& rest, float rankScale);

}  // namespace Quorbel
