#include "sheet/sheet_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_library.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/static_batch.h"
#include "engine/scene/skeleton.h"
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

/// A small deterministic scatter, so that every sheet of the board looks the same.
class Scatter {
 public:
  float Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint64_t state = 0x51ce5eedull;
};

/// Trees round the board and small things in the grass, merged into one mesh.
bool AddScenery(World& world, engine::ModelLibrary& models, std::string* error) {
  GameObject& scenery = world.CreateObject("Scenery");
  const auto put = [&](const char* path, glm::vec3 at, float yaw, float scale) {
    auto model = models.Load(path, error);
    if (!model) return false;
    GameObject& object = scenery.CreateChild(path);
    object.transform.localPosition = at;
    object.transform.SetLocalEulerAngles({0, yaw, 0});
    object.transform.localScale = glm::vec3(scale);
    engine::AttachModel(object, model);
    return true;
  };
  Scatter random;
  // the wood beyond the far rim and down both sides
  const char* trees[] = {"models/props/pine.json", "models/props/tree_round.json"};
  for (int i = 0; i < 9; ++i) {
    const float x = -6.4f + static_cast<float>(i) * 1.6f + random.Range(-0.3f, 0.3f);
    const float z = 5.4f + random.Range(0.0f, 1.6f) + (i % 2) * 0.8f;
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
    if (!put(small[i % std::size(small)], at, random.Range(0, 360), random.Range(1.3f, 1.8f))) return false;
  }
  engine::StaticBatch::Combine(scenery);
  return true;
}

bool BuildLineUp(World& world, engine::ModelLibrary& models, const SheetOptions& o, std::string* error) {
  const glm::vec4 cloth = o.tintSide == "theirs" ? kTheirCloth : kOurCloth;
  // each model gets a slot as wide as the widest; the camera fits the tallest
  float widest = 0.8f, tallest = 0.5f;
  for (const std::string& path : o.models) {
    auto model = models.Load(path, error);
    if (!model) return false;
    const glm::vec3 size = model->bounds.Size();
    widest = std::max({widest, size.x, size.z});
    tallest = std::max(tallest, model->bounds.max.y);
  }
  const float spacing = widest * 1.1f;
  const float width = spacing * static_cast<float>(std::max<size_t>(o.models.size(), 1));
  for (size_t i = 0; i < o.models.size(); ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * spacing - width * 0.5f;
    if (!Place(world, models, o.models[i], {x, 0, 0}, 180.0f + o.turn, cloth, error)) return false;
  }
  if (!PlaceGround(world, models, error)) return false;
  AddLight(world);
  const float aspect = static_cast<float>(o.size.x) / static_cast<float>(o.size.y);
  constexpr float kFov = 30.0f;
  constexpr float kLookDown = 0.3f;  // camera height gained per unit of distance
  const float tanHalf = std::tan(glm::radians(kFov) * 0.5f);
  const float fitWidth = (width * 0.5f + 0.2f) / (tanHalf * aspect);
  const float fitHeight = (tallest * 0.5f + 0.25f) / tanHalf;
  const float distance = std::max(fitWidth, fitHeight) + widest * 0.5f;
  AddCamera(world, {0, tallest * 0.5f + distance * kLookDown, -distance}, {0, tallest * 0.45f, 0}, kFov);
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
  if (!AddScenery(world, models, error)) return false;
  AddLight(world);
  AddCamera(world, {0, 11.4f, -9.8f}, {0, 0, 0.7f}, 42.0f);
  return true;
}

}  // namespace

bool PoseWithClip(World& world, const engine::ClipLibrary& clips, const std::string& name, float time) {
  auto clip = clips.Clip(name);
  if (!clip) return false;
  const float t = clip->ClipTime(time);
  for (engine::Skeleton* skeleton : world.FindObjectsOfType<engine::Skeleton>()) {
    skeleton->ResetToRest();
    for (size_t i = 0; i < clip->bones.size(); ++i) {
      const int bone = skeleton->Find(clip->bones[i].bone);
      if (bone < 0) continue;  // a bone this model lacks
      const auto b = static_cast<size_t>(bone);
      skeleton->local[b] = engine::ApplyOffset(skeleton->bones[b].rest, clip->SampleChannels(i, t));
    }
  }
  return true;
}

bool BuildSheetScene(World& world, engine::ModelLibrary& models, const SheetOptions& options, std::string* error) {
  return options.board ? BuildBoard(world, models, options, error) : BuildLineUp(world, models, options, error);
}

}  // namespace sheet
