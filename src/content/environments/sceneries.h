// The scenery of each environment but the meadow's (see content/meadow.h):
// each builds its props round the board under `root`, coloured by the shared
// scenery material, merges them and sets the environment's sky and sun. Each
// returns false (the fault logged) when a model file is broken.
#pragma once

#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content {

/// A desert canyon: mesas beyond the far rim, cacti, sandstone stacks and dry bushes.
bool BuildCanyonScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);
/// Snow: snowy pines, ice blocks, an igloo, a snowman and a frozen pond.
bool BuildGlacierScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);
/// Dark basalt, glowing lava cracks, smoking vents and charred trees, under a dusky sky.
bool BuildVolcanoScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);
/// The bonus level's arena: stands full of spectators, banners and torches.
bool BuildArenaScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);

}  // namespace content
