/*
 * Builds the stage in two independent parts, the board, lawn and sun straight in the world, and
 * the scenery under a root the caller gives. The scenery is laid out in seat units by a layout
 * that draws its positions, turns and sizes from one seeded number stream, so the order of the
 * draws decides how the meadow looks. Finishing the layout merges the props and leaves a component
 * behind that recolours the sun and the sky when it starts, which works only on lights and a
 * camera already in the world by then. A broken prop model does not stop the scenery, but a broken
 * board or lawn ends the stage build at once.
 */
#include "content/meadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/static_batch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

/// Gives the world's sun and the main camera's sky an environment's colours
/// as the scenery starts, so that every environment sets its own and none
/// keeps the one before's.
class SkyTint final : public engine::Component {
 public:
  SkyLook look = kMeadowSky;

  void Start() override {
    for (engine::Light* light : GetWorld().FindObjectsOfType<engine::Light>()) {
      light->litColour = look.lit;
      light->shadowColour = look.shadow;
    }
    // Without a main camera the sky colour is skipped, while the lights above have already been
    // recoloured.
    if (engine::Camera* camera = engine::Camera::Main(GetWorld())) camera->clearColour = look.sky;
  }
};

/// The board and its rim, with a margin small things keep clear of (seats).
constexpr float kClearHalfWidth = 3.2f;
// In seats, like the prop positions it is compared with: the board reaches 3.4 in z, so 3.6 leaves
// 0.2 to spare.
constexpr float kClearHalfDepth = 3.6f;

// Each draw moves the layout's number stream on, so a prop with random values added or removed
// here shifts all those drawn after it.
bool AddMeadow(GameObject& root, const std::shared_ptr<engine::Material>& material) {
  SceneryLayout layout(root, material, 0x51ce5eedull);
  // the wood beyond the far rim and down both sides
  const char* trees[] = {"models/props/pine.json", "models/props/tree_round.json"};
  for (int i = 0; i < 9; ++i) {
    // Nine trees 1.6 seats apart run from x -6.4 to 6.4, each nudged by up to 0.3. In z the odd
    // ones stand a further 0.8 back, which makes two loose rows.
    const float x = -6.4f + static_cast<float>(i) * 1.6f + layout.Range(-0.3f, 0.3f);
    const float z = 5.4f + layout.Range(0.0f, 1.6f) + static_cast<float>(i % 2) * 0.8f;
    // Drawn into a local first: C++ leaves the order of function arguments open, so two draws
    // inside one call could swap values between compilers.
    const float yaw = layout.Range(0, 360);
    layout.Put(trees[i % 2], {x, 0, z}, yaw, layout.Range(0.85f, 1.15f));
  }
  const float sides[][2] = {{-4.3f, 3.6f}, {4.5f, 2.4f}, {-4.6f, 0.4f}, {4.4f, -0.8f}, {-4.2f, -2.6f}, {4.6f, -3.4f}};
  for (int i = 0; i < 6; ++i) {
    const float yaw = layout.Range(0, 360);
    layout.Put(trees[(i + 1) % 2], {sides[i][0], 0, sides[i][1]}, yaw, layout.Range(0.8f, 1.0f));
  }
  const glm::vec3 lumps[] = {{-3.6f, 0, 1.8f}, {3.7f, 0, 0.9f}, {-3.7f, 0, -1.1f}, {3.8f, 0, -2.2f}, {-3.5f, 0, 4.6f}};
  for (size_t i = 0; i < std::size(lumps); ++i)
    layout.Put(i % 2 ? "models/props/rock.json" : "models/props/bush.json", lumps[i], layout.Range(0, 360), 0.8f);
  // small things in the grass
  const char* small[] = {"models/props/grass_tuft.json", "models/props/grass_tuft.json", "models/props/flowers.json",
                         "models/props/pebbles.json", "models/props/mushroom.json"};
  // Grass tufts are listed twice, so two tries in five are grass. No reach is given, so the margin
  // is zero and only a prop's middle is kept off the clear area.
  layout.ScatterSmall(small, 70, {1.3f, 1.8f});
  return layout.Finish(kMeadowSky);
}

}  // namespace

SceneryLayout::SceneryLayout(GameObject& root, std::shared_ptr<engine::Material> material, uint64_t seed)
    : scenery(root.CreateChild("Scenery")), material(std::move(material)), state(seed) {
  scenery.transform.localScale = glm::vec3(kSeatSize);  // laid out in seats
}

float SceneryLayout::Range(float lo, float hi) {
  // A linear congruential step that relies on unsigned 64-bit wrap-around.
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  // The top 24 bits over 2^24 give a fraction from 0 to just under 1; half way, Range(-6, 6) gives
  // 0.
  return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// A model that fails to load leaves its empty object in place and the layout goes on; the failure
// is remembered until Finish returns it.
void SceneryLayout::Put(std::string_view path, glm::vec3 at, float yaw, float scale) {
  GameObject& object = scenery.CreateChild(std::string(path));
  object.transform.localPosition = at;
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  object.transform.localScale = glm::vec3(scale);
  engine::MeshRenderer* renderer = engine::AddModel(object, path);
  if (renderer)
    renderer->material = material;
  else
    whole = false;
}

void SceneryLayout::PutTurned(std::string_view path, glm::vec3 at, glm::vec2 scale) {
  const float yaw = Range(0, 360);
  Put(path, at, yaw, Range(scale.x, scale.y));
}

void SceneryLayout::ScatterSmall(std::span<const char* const> paths, int count, glm::vec2 scale, float reach) {
  if (paths.empty()) return;
  // Taken at the largest size the scatter may draw, since the size is not yet known when the place
  // is tested: reach 0.5 with sizes up to 1.8 gives 0.9 seats.
  const float margin = reach * scale.y;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at{Range(-6.0f, 6.0f), -0.1f, Range(-7.0f, 8.0f)};
    // A try that lands inside is dropped, not repeated, so fewer than `count` props may stand. It
    // also skips the turn and size draws.
    if (std::abs(at.x) < kClearHalfWidth + margin && std::abs(at.z) < kClearHalfDepth + margin) continue;
    const float yaw = Range(0, 360);
    Put(paths[static_cast<size_t>(i) % paths.size()], at, yaw, Range(scale.x, scale.y));
  }
}

// Call it after the last Put, since the merge takes in only the props standing by then.
bool SceneryLayout::Finish(const SkyLook& look) {
  engine::StaticBatch::Combine(scenery);
  scenery.Add<SkyTint>().look = look;
  return whole;
}

engine::MeshRenderer* PlaceModel(World& world, std::string_view path, glm::vec3 at, float yaw, const glm::vec4& cloth) {
  GameObject& object = world.CreateObject(std::string(path));
  object.transform.localPosition = at;
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  object.transform.localScale = glm::vec3(kSeatSize);
  engine::MeshRenderer* renderer = engine::AddModel(object, path);
  if (renderer) renderer->SetTint("cloth", cloth);
  return renderer;
}

// Centres the 5 by 6 seats on the origin: column 2 lies at x 0, and column 4, row 0 gives (4, 0,
// -5) in world units.
glm::vec3 SeatPosition(int column, int row) {
  return glm::vec3(static_cast<float>(column) - 2.0f, 0, static_cast<float>(row) - 2.5f) * kSeatSize;
}

StageMaterials StageMaterials::Fresh() {
  // The order must follow the struct's members: ground, board, scenery.
  return {std::make_shared<engine::Material>("Ground"), std::make_shared<engine::Material>("Board"),
          std::make_shared<engine::Material>("Scenery")};
}

bool BuildStage(World& world, const StageMaterials& materials) {
  engine::MeshRenderer* board = PlaceModel(world, "models/board/board.json", {0, 0, 0}, 0, kOurCloth);
  if (!board) return false;
  board->material = materials.board;
  engine::MeshRenderer* ground = PlaceModel(world, "models/ground/grass.json", {0, 0, 0}, 0, kOurCloth);
  if (!ground) return false;
  ground->material = materials.ground;
  ground->castShadows = false;  // the lawn takes shadows, so the shadow map stays on what stands on it
  // The lawn has no silhouette of its own: outlined, its far edge drew a dark line
  // across the top of the screen once the fight's camera came down.
  ground->outline = false;
  world.CreateObject("Sun").Add<engine::Light>();
  return true;
}

bool BuildMeadowScenery(GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  return AddMeadow(root, scenery);
}

}  // namespace content
