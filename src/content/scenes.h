// The game's scenes by name, and the object that opens the first of them.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world);
/// Fills the boot object, which loads the first scene.
void StartFirstScene(engine::GameObject& boot);

}  // namespace content
