#include "sheet/sheet_scene.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/scene/world.h"

namespace sheet {

namespace {

using engine::GameObject;
using engine::World;

constexpr glm::vec4 kOurCloth{0.23f, 0.47f, 0.93f, 1};
constexpr glm::vec4 kTheirCloth{0.90f, 0.22f, 0.22f, 1};
constexpr glm::vec4 kSky{0.56f, 0.80f, 0.42f, 1};
constexpr float kSeat = 1.0f;  // a board seat, model units

engine::MeshRenderer* Place(World& world, engine::ModelLibrary& models, const std::string& path, glm::vec3 at,
                            float yaw, const glm::vec4& cloth, std::string* error) {
  auto model = models.Load(path, error);
  if (!model) return nullptr;
  GameObject& object = world.CreateObject(path);
  object.transform.localPosition = at;
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  engine::MeshRenderer& renderer = engine::AttachModel(object, model);
  renderer.SetTint("cloth", cloth);
  return &renderer;
}

/// The lawn: it takes shadows and casts none, so the shadow map stays on what stands on it.
bool PlaceGround(World& world, engine::ModelLibrary& models, std::string* error) {
  engine::MeshRenderer* ground = Place(world, models, "models/ground/grass.json", {0, 0, 0}, 0, kOurCloth, error);
  if (!ground) return false;
  ground->castShadows = false;
  return true;
}

void AddLight(World& world) {
  GameObject& sun = world.CreateObject("Sun");
  sun.Add<engine::Light>();
}

void AddCamera(World& world, glm::vec3 at, glm::vec3 target, float fov) {
  GameObject& object = world.CreateObject("Camera");
  auto& camera = object.Add<engine::Camera>();
  camera.fieldOfView = fov;
  camera.clearColour = kSky;
  object.transform.localPosition = at;
  object.transform.LookAt(target);
}

bool BuildLineUp(World& world, engine::ModelLibrary& models, const SheetOptions& o, std::string* error) {
  const glm::vec4 cloth = o.tintSide == "theirs" ? kTheirCloth : kOurCloth;
  const float spacing = 1.25f;
  const float width = spacing * static_cast<float>(std::max<size_t>(o.models.size(), 1));
  for (size_t i = 0; i < o.models.size(); ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * spacing - width * 0.5f;
    if (!Place(world, models, o.models[i], {x, 0, 0}, 180.0f + o.turn, cloth, error)) return false;
  }
  if (!PlaceGround(world, models, error)) return false;
  AddLight(world);
  const float aspect = static_cast<float>(o.size.x) / static_cast<float>(o.size.y);
  const float fov = 30.0f;
  // far enough that the whole row fits the width, and a little from above
  const float halfWidth = width * 0.5f + 0.3f;
  const float distance = std::max(halfWidth / (std::tan(glm::radians(fov) * 0.5f) * aspect), 3.2f);
  AddCamera(world, {0, 0.35f + distance * 0.32f, -distance}, {0, 0.5f, 0}, fov);
  return true;
}

bool BuildBoard(World& world, engine::ModelLibrary& models, const SheetOptions& o, std::string* error) {
  if (!Place(world, models, "models/board/board.json", {0, 0, 0}, 0, kOurCloth, error)) return false;
  if (!PlaceGround(world, models, error)) return false;
  // heroes on seats: ours on rows 0..2 (near the camera), theirs on rows 3..5
  const auto seat = [](int column, int row) {
    return glm::vec3((static_cast<float>(column) - 2.0f) * kSeat, 0, (static_cast<float>(row) - 2.5f) * kSeat);
  };
  const int ours[][2] = {{1, 2}, {2, 2}, {3, 2}, {0, 1}, {4, 1}, {1, 0}, {3, 0}};
  const int theirs[][2] = {{1, 3}, {3, 3}, {2, 4}, {0, 5}, {4, 5}};
  size_t next = 0;
  for (const auto& s : ours) {
    if (o.models.empty()) break;
    const std::string& path = o.models[next++ % o.models.size()];
    if (!Place(world, models, path, seat(s[0], s[1]), 180, kOurCloth, error)) return false;
  }
  for (const auto& s : theirs) {
    if (o.models.empty()) break;
    const std::string& path = o.models[next++ % o.models.size()];
    if (!Place(world, models, path, seat(s[0], s[1]), 180, kTheirCloth, error)) return false;
  }
  // props round the board
  struct Prop {
    const char* path;
    glm::vec3 at;
    float yaw;
  };
  const Prop props[] = {
      {"models/props/tree_round.json", {-4.3f, 0, 2.2f}, 10}, {"models/props/pine.json", {-4.0f, 0, 4.6f}, 40},
      {"models/props/tree_round.json", {4.4f, 0, 3.6f}, 70},  {"models/props/pine.json", {4.6f, 0, 1.0f}, 0},
      {"models/props/bush.json", {-3.6f, 0, -1.2f}, 30},      {"models/props/rock.json", {3.7f, 0, -1.8f}, 50},
      {"models/props/pine.json", {-1.5f, 0, 6.0f}, 20},       {"models/props/tree_round.json", {1.8f, 0, 6.3f}, 0},
      {"models/props/rock.json", {-3.9f, 0, 0.6f}, 120},      {"models/props/bush.json", {3.9f, 0, 5.4f}, 80},
      {"models/props/tree_round.json", {-4.8f, 0, -3.6f}, 0}, {"models/props/bush.json", {4.3f, 0, -3.8f}, 0},
  };
  for (const Prop& p : props)
    if (!Place(world, models, p.path, p.at, p.yaw, kOurCloth, error)) return false;
  AddLight(world);
  AddCamera(world, {0, 11.6f, -9.6f}, {0, 0, 0.9f}, 38.0f);
  return true;
}

}  // namespace

bool BuildSheetScene(World& world, engine::ModelLibrary& models, const SheetOptions& options, std::string* error) {
  return options.board ? BuildBoard(world, models, options, error) : BuildLineUp(world, models, options, error);
}

}  // namespace sheet
