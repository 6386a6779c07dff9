/*
 * Fills a world with one of two scenes, picked by BuildSheetScene from options.board: a row of
 * models on the ground with a camera fitted to their bounds, or the battle stage with an
 * environment and models on its seats. Both stop at the first failure and leave in the world
 * whatever was created up to then. The row loads through the ModelLibrary argument, while the
 * board needs an engine::Assets service on the world. PoseWithClip changes skeletons that already
 * exist, so it has to run after the scene is built.
 */
#include "sheet/sheet_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "battle/environment/env_manager.h"
#include "battle/environment/environment_data.h"
#include "content/board_camera.h"
#include "content/environments/environments.h"
#include "content/heroes/hero_templates.h"
#include "content/meadow.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"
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

using content::kOurCloth;
using content::kTheirCloth;
constexpr glm::vec4 kSky{0.56f, 0.80f, 0.42f, 1};

// Loads before creating the object, so a model that fails to load adds nothing to the world. A
// null return means failure, with the reason left to ModelLibrary::Load; yaw is in degrees.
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

/// The lawn: it takes shadows and casts none, so the shadow map stays on what
/// stands on it; it has no outline of its own, only those of what stands on it.
bool PlaceGround(World& world, engine::ModelLibrary& models, std::string* error) {
  engine::MeshRenderer* ground = Place(world, models, "models/ground/grass.json", {0, 0, 0}, 0, kOurCloth, error);
  if (!ground) return false;
  ground->castShadows = false;
  ground->outline = false;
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
  // The object is positioned before it is aimed, because the direction to the target depends on
  // where it stands.
  object.transform.LookAt(target);
}

// Goes through the models twice: the slot width must be known before the first one can be placed.
// An empty list is no error and gives bare ground.
bool BuildLineUp(World& world, engine::ModelLibrary& models, const SheetOptions& o, std::string* error) {
  const glm::vec4 cloth = o.tintSide == "theirs" ? kTheirCloth : kOurCloth;
  // each model gets a slot as wide as the widest; the camera fits the tallest
  float widest = 0.8f, tallest = 0.5f;
  for (const std::string& path : o.models) {
    auto model = models.Load(path, error);
    if (!model) return false;
    const glm::vec3 size = model->bounds.Size();
    // Depth counts as well as width because the models are turned about the vertical axis, which
    // can bring their z extent across the picture.
    widest = std::max({widest, size.x, size.z});
    tallest = std::max(tallest, model->bounds.max.y);
  }
  const float spacing = widest * 1.1f;
  // Counting at least one slot keeps the width above zero for an empty list.
  const float width = spacing * static_cast<float>(std::max<size_t>(o.models.size(), 1));
  for (size_t i = 0; i < o.models.size(); ++i) {
    // Centres the row on x = 0. With three models and a widest of 1.0, spacing is 1.1 and width
    // 3.3, so they stand at -1.1, 0 and 1.1.
    const float x = (static_cast<float>(i) + 0.5f) * spacing - width * 0.5f;
    if (!Place(world, models, o.models[i], {x, 0, 0}, 180.0f + o.turn, cloth, error)) return false;
  }
  if (!PlaceGround(world, models, error)) return false;
  AddLight(world);
  const float aspect = static_cast<float>(o.size.x) / static_cast<float>(o.size.y);
  constexpr float kFov = 30.0f;
  constexpr float kLookDown = 0.3f;  // camera height gained per unit of distance
  const float tanHalf = std::tan(glm::radians(kFov) * 0.5f);
  // Half the width plus a margin, over the tangent of half the horizontal view. For width 3.3 and
  // aspect 2 that is 1.85 / 0.536, about 3.45.
  const float fitWidth = (width * 0.5f + 0.2f) / (tanHalf * aspect);
  const float fitHeight = (tallest * 0.5f + 0.25f) / tanHalf;
  // The larger distance satisfies both fits; half a slot is added because models reach out from z
  // = 0 towards the camera.
  const float distance = std::max(fitWidth, fitHeight) + widest * 0.5f;
  AddCamera(world, {0, tallest * 0.5f + distance * kLookDown, -distance}, {0, tallest * 0.45f, 0}, kFov);
  return true;
}

// Writes its messages through error without a null test, so callers must pass a string.
bool BuildBoard(World& world, const SheetOptions& o, std::string* error) {
  engine::Assets* assets = world.Service<engine::Assets>();
  if (!assets) {
    *error = "no assets to find the environments in";
    return false;
  }
  const content::StageMaterials materials = content::SharedStageMaterials(*assets);
  if (!content::BuildStage(world, materials)) {
    *error = "the stage's models are broken (see the log)";
    return false;
  }
  const std::string address = std::string(Quorbel::EnvManager::PREFIX) + o.environment;
  // Asked first because the result of DataNow is dereferenced below without a test of its own.
  if (!assets->HasData(address)) {
    *error = "no environment at " + address;
    return false;
  }
  // as the level does once its environment has loaded: colours first, then the scenery
  const auto environment = assets->DataNow<Quorbel::EnvironmentData>(address);
  environment->InitMaterials(materials.InOrder());
  if (environment->envTemplate) Tervalo::GameFramework::Instantiate(world, environment->envTemplate);
  // heroes on seats: ours on rows 0..2 (near the camera), theirs on rows 3..5
  const int ours[][2] = {{1, 2}, {2, 2}, {3, 2}, {0, 1}, {4, 1}, {1, 0}, {3, 0}};
  const int theirs[][2] = {{1, 3}, {3, 3}, {2, 4}, {0, 5}, {4, 5}};
  size_t next = 0;
  const auto place = [&](const int(&seat)[2], const glm::vec4& cloth) {
    // The counter runs on from our seats to theirs and wraps: with five models ours take 0 1 2 3 4
    // 0 1 and theirs 2 3 4 0 1. The list must not be empty here, which both callers below check.
    const std::string& path = o.models[next++ % o.models.size()];
    engine::MeshRenderer* model = content::PlaceModel(world, path, content::SeatPosition(seat[0], seat[1]), 180, cloth);
    if (!model) {
      *error = path + ": the model is broken (see the log)";
      return false;
    }
    // as the level draws a hero of that rank on its seat
    if (o.rank >= 0 && model->model)
      model->Owner().transform.localScale =
          glm::vec3(Quorbel::HeroScaleOnSeat(model->model->bounds, Quorbel::RankScale(o.rank)));
    return true;
  };
  constexpr int kFrontMiddle[2] = {2, 2};
  // No seat has been filled yet, so the counter is 0 and this takes the first model. With no
  // models at all the empty stage still counts as success.
  if (o.solo && !o.models.empty()) {
    if (!place(kFrontMiddle, content::kOurCloth)) return false;
  } else if (!o.models.empty()) {
    for (const auto& s : ours)
      if (!place(s, content::kOurCloth)) return false;
    for (const auto& s : theirs)
      if (!place(s, content::kTheirCloth)) return false;
  }
  content::AddBoardCamera(world);
  return true;
}

}  // namespace

bool PoseWithClip(World& world, const engine::ClipLibrary& clips, const std::string& name, float time) {
  auto clip = clips.Clip(name);
  if (!clip) return false;
  // One clip time serves every skeleton, so all models show the same moment.
  const float t = clip->ClipTime(time);
  for (engine::Skeleton* skeleton : world.FindObjectsOfType<engine::Skeleton>()) {
    // Bones the clip does not move must stand at rest, not keep an earlier pose.
    skeleton->ResetToRest();
    for (size_t i = 0; i < clip->bones.size(); ++i) {
      const int bone = skeleton->Find(clip->bones[i].bone);
      if (bone < 0) continue;  // a bone this model lacks
      const auto b = static_cast<size_t>(bone);
      // The offset is applied to the rest pose, not the current one, so posing again replaces the
      // pose and does not add to it.
      skeleton->local[b] = engine::ApplyOffset(skeleton->bones[b].rest, clip->SampleChannels(i, t));
    }
  }
  // Success only means the clip exists: a world without skeletons, or without matching bones, also
  // ends here.
  return true;
}

bool BuildSheetScene(World& world, engine::ModelLibrary& models, const SheetOptions& options, std::string* error) {
  return options.board ? BuildBoard(world, options, error) : BuildLineUp(world, models, options, error);
}

}  // namespace sheet
