// The meadow: the battle board on its lawn, with trees round it and small
// things in the grass, lit by the sun. Props are merged into one mesh.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class MeshRenderer;
class World;
}  // namespace engine

namespace content {

/// A seat of the board in world units. Models are drawn for a seat of one
/// unit, so whatever stands on the board is scaled by this.
inline constexpr float kSeatSize = 2.0f;

inline constexpr glm::vec4 kOurCloth{0.23f, 0.47f, 0.93f, 1};
inline constexpr glm::vec4 kTheirCloth{0.90f, 0.22f, 0.22f, 1};

/// Builds the board, the ground, the scenery and the light; false (the fault
/// logged) when a model file is broken.
bool BuildMeadow(engine::World& world);
/// A new object at `at` turned by `yaw` degrees and sized to the seats, showing the model at `path`
/// with its cloth in `cloth`; null when the model is broken.
engine::MeshRenderer* PlaceModel(engine::World& world, std::string_view path, glm::vec3 at, float yaw,
                                 const glm::vec4& cloth);
/// The world position of a seat of the board: `column` 0..4 from the left,
/// `row` 0..5 from our edge.
glm::vec3 SeatPosition(int column, int row);

}  // namespace content
