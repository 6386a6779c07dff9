// The templates of the level pool: every hero and boss of the master data, the
// arrows, the falling objects and the effects, registered with the assets at
// "Prefabs/" + their pool name. A hero is the battle's hero on a body (its
// collider, its aim and bar points) carrying a model child with its clips; its
// cloth shows its side, blue for the player's and red for the enemy's. Each
// step up a merge chain stands taller (gear by step is still to come).
#pragma once

#include <string>
#include <vector>

namespace engine {
class Assets;
}

namespace Quorbel {

class MasterRows;

/// Registers the templates of `heroIds` (rows of `rows`) and of every arrow,
/// falling object and effect.
void RegisterLevelTemplates(engine::Assets& assets, const MasterRows& rows, const std::vector<std::string>& heroIds);

/// How much larger than the first a hero `rank` steps up its chain stands.
float RankScale(int rank);

}  // namespace Quorbel
