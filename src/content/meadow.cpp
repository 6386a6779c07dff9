#include "content/meadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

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

/// A small fixed scatter, so that the meadow looks the same at every start.
class Scatter {
 public:
  float Range(float lo, float hi) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
  }

 private:
  uint64_t state = 0x51ce5eedull;
};

bool AddScenery(GameObject& root, const std::shared_ptr<engine::Material>& material) {
  GameObject& scenery = root.CreateChild("Scenery");
  scenery.transform.localScale = glm::vec3(kSeatSize);  // laid out in seats
  const auto put = [&](const char* path, glm::vec3 at, float yaw, float scale) {
    GameObject& object = scenery.CreateChild(path);
    object.transform.localPosition = at;
    object.transform.SetLocalEulerAngles({0, yaw, 0});
    object.transform.localScale = glm::vec3(scale);
    engine::MeshRenderer* renderer = engine::AddModel(object, path);
    if (renderer) renderer->material = material;
    return renderer != nullptr;
  };
  Scatter random;
  // the wood beyond the far rim and down both sides
  const char* trees[] = {"models/props/pine.json", "models/props/tree_round.json"};
  for (int i = 0; i < 9; ++i) {
    const float x = -6.4f + static_cast<float>(i) * 1.6f + random.Range(-0.3f, 0.3f);
    const float z = 5.4f + random.Range(0.0f, 1.6f) + static_cast<float>(i % 2) * 0.8f;
    if (!put(trees[i % 2], {x, 0, z}, random.Range(0, 360), random.Range(0.85f, 1.15f))) return false;
  }
  const float sides[][2] = {{-4.3f, 3.6f}, {4.5f, 2.4f}, {-4.6f, 0.4f}, {4.4f, -0.8f}, {-4.2f, -2.6f}, {4.6f, -3.4f}};
  for (int i = 0; i < 6; ++i)
    if (!put(trees[(i + 1) % 2], {sides[i][0], 0, sides[i][1]}, random.Range(0, 360), random.Range(0.8f, 1.0f)))
      return false;
  const glm::vec3 lumps[] = {{-3.6f, 0, 1.8f}, {3.7f, 0, 0.9f}, {-3.7f, 0, -1.1f}, {3.8f, 0, -2.2f}, {-3.5f, 0, 4.6f}};
  for (size_t i = 0; i < std::size(lumps); ++i)
    if (!put(i % 2 ? "models/props/rock.json" : "models/props/bush.json", lumps[i], random.Range(0, 360), 0.8f))
      return false;
  // small things in the grass, never on the board
  const char* small[] = {"models/props/grass_tuft.json", "models/props/grass_tuft.json", "models/props/flowers.json",
                         "models/props/pebbles.json", "models/props/mushroom.json"};
  for (int i = 0; i < 70; ++i) {
    const glm::vec3 at{random.Range(-6.0f, 6.0f), -0.1f, random.Range(-7.0f, 8.0f)};
    if (std::abs(at.x) < 3.2f && std::abs(at.z) < 3.6f) continue;
    if (!put(small[static_cast<size_t>(i) % std::size(small)], at, random.Range(0, 360), random.Range(1.3f, 1.8f)))
      return false;
  }
  engine::StaticBatch::Combine(scenery);
  return true;
}

}  // namespace

engine::MeshRenderer* PlaceModel(World& world, std::string_view path, glm::vec3 at, float yaw, const glm::vec4& cloth) {
  GameObject& object = world.CreateObject(std::string(path));
  object.transform.localPosition = at;
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  object.transform.localScale = glm::vec3(kSeatSize);
  engine::MeshRenderer* renderer = engine::AddModel(object, path);
  if (renderer) renderer->SetTint("cloth", cloth);
  return renderer;
}

glm::vec3 SeatPosition(int column, int row) {
  return glm::vec3(static_cast<float>(column) - 2.0f, 0, static_cast<float>(row) - 2.5f) * kSeatSize;
}

StageMaterials StageMaterials::Fresh() {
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
  world.CreateObject("Sun").Add<engine::Light>();
  return true;
}

bool BuildMeadowScenery(GameObject& root, const std::shared_ptr<engine::Material>& scenery) {
  return AddScenery(root, scenery);
}

}  // namespace content
