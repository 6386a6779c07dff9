// The level's stage: the battle board on its lawn, lit by the sun, and the
// meadow's scenery (trees round it and small things in the grass, merged into
// one mesh), which every environment dresses in its own colours.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

/// The sky behind an environment and the two tones of its sun (see engine::LightState).
struct SkyLook {
  glm::vec4 sky;     // the colour where no ground is, at the top of tall screens
  glm::vec3 lit;     // multiplies the lit side
  glm::vec3 shadow;  // multiplies the side in shade, and cast shadows
};
inline constexpr SkyLook kMeadowSky{{0.56f, 0.80f, 0.42f, 1}, {1.0f, 0.97f, 0.9f}, {0.62f, 0.66f, 0.86f}};

/// Lays an environment's props out under a scenery root, in seats (the board
/// spans x -3..3 and z -3.4..3.4), coloured by one shared material, and merges
/// them into one mesh when done. The scatter is fixed by its seed, so a
/// scenery looks the same at every start. Lives only while it builds.
class SceneryLayout {
 public:
  SceneryLayout(engine::GameObject& root, std::shared_ptr<engine::Material> material, uint64_t seed);

  /// One prop at `at` (seats, feet on the ground), turned `yaw` degrees and
  /// sized by `scale`; a broken model is logged and fails `Finish`.
  void Put(std::string_view path, glm::vec3 at, float yaw, float scale);
  /// The same, turned at random and sized at random in `scale` (low, high).
  void PutTurned(std::string_view path, glm::vec3 at, glm::vec2 scale);
  /// `count` tries at small things from `paths` (taken in turn) anywhere in the
  /// area round the board, sized in `scale`; none lands on the board or its
  /// rim, also with `reach` (seats at scale 1: the widest one's half-width).
  void ScatterSmall(std::span<const char* const> paths, int count, glm::vec2 scale, float reach = 0);
  /// A number in [lo, hi) from the scatter.
  float Range(float lo, float hi);
  /// Merges what stands and gives the world's sun and sky `look` once the
  /// scenery starts; false when a model was broken.
  bool Finish(const SkyLook& look);

 private:
  engine::GameObject& scenery;
  std::shared_ptr<engine::Material> material;
  uint64_t state;
  bool whole = true;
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
