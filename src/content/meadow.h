// The level's stage: the battle board on its lawn, lit by the sun, and the
// meadow's scenery (trees round it and small things in the grass, merged into
// one mesh), which every environment dresses in its own colours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class World;
}  // namespace engine

namespace content {

/// A seat of the board in world units. Models are drawn for a seat of one
/// unit, so whatever stands on the board is scaled by this.
inline constexpr float kSeatSize = 2.0f;

inline constexpr glm::vec4 kOurCloth{0.23f, 0.47f, 0.93f, 1};
inline constexpr glm::vec4 kTheirCloth{0.90f, 0.22f, 0.22f, 1};

/// The materials the level scene shares: the board and the ground stand in the
/// scene, the scenery comes with the environment. Each colours the tint slots
/// of its models by name (ground: grass; board: ours, theirs, wood; scenery:
/// foliage, bark, stone, blade).
struct StageMaterials {
  std::shared_ptr<engine::Material> ground, board, scenery;

  /// Fresh materials with no colours of their own: the models' colours show.
  static StageMaterials Fresh();
  /// In the order an environment lists its colour sets.
  std::vector<std::shared_ptr<engine::Material>> InOrder() const { return {ground, board, scenery}; }
};

/// Builds the board, the ground and the light on `materials`; false (the
/// fault logged) when a model file is broken.
bool BuildStage(engine::World& world, const StageMaterials& materials);
/// Builds the meadow's scenery under `root`, coloured by `scenery`, and merges
/// it; false (the fault logged) when a model file is broken.
bool BuildMeadowScenery(engine::GameObject& root, const std::shared_ptr<engine::Material>& scenery);
/// A new object at `at` turned by `yaw` degrees and sized to the seats, showing the model at `path`
/// with its cloth in `cloth`; null when the model is broken.
engine::MeshRenderer* PlaceModel(engine::World& world, std::string_view path, glm::vec3 at, float yaw,
                                 const glm::vec4& cloth);
/// The world position of a seat of the board: `column` 0..4 from the left,
/// `row` 0..5 from our edge.
glm::vec3 SeatPosition(int column, int row);

}  // namespace content
