// The environments of the game as data assets: the stage's shared materials
// (at "Materials/Ground", "Materials/Board", "Materials/Scenery") and one
// environment per id of the environment table ("Environment_Meadow", ...)
// and "Environment_bonus", each with its own scenery and colour set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/meadow.h"

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kGroundMaterial = "Materials/Ground";
inline constexpr const char* kBoardMaterial = "Materials/Board";
inline constexpr const char* kSceneryMaterial = "Materials/Scenery";

/// The ids with an environment of their own, "bonus" last.
std::vector<std::string> EnvironmentIds();

/// Registers the stage's materials and every environment on `assets`; a
/// second call changes nothing.
void RegisterEnvironments(engine::Assets& assets);
/// The stage's materials, shared by every level scene of the run (registered first when needed).
StageMaterials SharedStageMaterials(engine::Assets& assets);

}  // namespace content
