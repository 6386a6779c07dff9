// The camera of the level: a real camera led by a brain between two places,
// over the whole board while the player buys and merges, and lower and nearer
// once the fight begins. The level raises one or the other.
#pragma once

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
class World;
}  // namespace engine

namespace content {

struct BoardCameras {
  engine::Camera& camera;
  engine::CameraBrain& brain;
  engine::VirtualCamera& merge;  // followed first
  engine::VirtualCamera& fight;
};

BoardCameras AddBoardCamera(engine::World& world);

}  // namespace content
