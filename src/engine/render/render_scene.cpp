/*
 * Flattens the world into one RenderScene whose items point into shared bone and blob lists.
 * GatherScene empties the scene, takes over camera and light, then hands each mesh renderer to
 * Add, which lets Push build the item and then overrides the model's defaults with the renderer's
 * settings. An item's bones and blobs are consecutive ranges, so one item must be finished before
 * the next is pushed. SphereVisible is a separate test that takes just a matrix and a sphere.
 */
#include "engine/render/render_scene.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_list.h"
#include "engine/render/skinning.h"
#include "engine/scene/game_object.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr float kPoseSlack = 1.3f;         // animation reaches a little beyond the rest bounds
constexpr float kBlobOfFootprint = 0.42f;  // blob radius against the model's width at rest
}  // namespace

DrawItem& RenderScene::Push(std::shared_ptr<const Model> model, const std::vector<BonePose>& poses,
                            const glm::mat4& world) {
  DrawItem& item = items.emplace_back();
  // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1) gives -1,
  // while (-1, -1, 1) gives 1 and keeps the winding.
  item.mirrored = glm::determinant(glm::mat3(world)) < 0;
  for (size_t i = 0; i < Model::kMaxSlots; ++i)
    item.tints[i] = i < model->slots.size() ? model->slots[i].colour : glm::vec4(1.0f);
  item.firstBone = bones.size();
  BoneMatrices(model->bones, poses, world, scratch);
  item.boneCount = scratch.size();
  bones.insert(bones.end(), scratch.begin(), scratch.end());

  const glm::vec3 size = model->bounds.Size();
  // The longest axis stands for the whole scale, so under uneven scaling the sphere comes out too
  // large rather than too small: (1, 3, 1) counts as 3.
  const float scale =
      std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
  item.centre = glm::vec3(world * glm::vec4(model->bounds.Centre(), 1.0f));
  item.radius = 0.5f * glm::length(size) * scale * kPoseSlack;
  item.firstBlob = blobs.size();
  if (!model->blobs.empty()) {
    for (const BlobSpot& spot : model->blobs)
      blobs.emplace_back(glm::vec3(world * glm::vec4(spot.at, 1.0f)), spot.radius * scale);
  } else if (Stands(size)) {
    blobs.emplace_back(glm::vec3(world[3]), kBlobOfFootprint * std::max(size.x, size.z) * scale);
  }
  item.blobCount = blobs.size() - item.firstBlob;
  // Moved last, because the steps above still read the model.
  item.model = std::move(model);
  return item;
}

bool RenderScene::Add(const MeshRenderer& renderer, const glm::mat4& world, bool highlight) {
  if (!renderer.visible || !renderer.model || renderer.model->indices.empty()) return false;
  Skeleton* skeleton = renderer.Get<Skeleton>();
  // A pose is used only when its skeleton has as many bones as the model; otherwise the empty list
  // leaves each bone at rest.
  const bool posed = skeleton && skeleton->bones.size() == renderer.model->bones.size();
  static const std::vector<BonePose> kAtRest;
  DrawItem& item = Push(renderer.model, posed ? skeleton->Pose() : kAtRest, world);
  item.highlight = highlight;
  item.castShadows = renderer.castShadows;
  item.receiveShadows = renderer.receiveShadows;
  item.flash = glm::vec4(renderer.flashColour, std::clamp(renderer.flash, 0.0f, 1.0f));
  for (size_t i = 0; i < Model::kMaxSlots; ++i) item.tints[i] = renderer.SlotColour(i);
  // Negative keeps the blobs Push chose, zero leaves none, and a positive radius puts a single one
  // at the object's origin.
  if (renderer.blobShadowRadius >= 0) {
    const float scale = std::max(
        {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
    // Cutting the shared list here is possible because this item's blobs are still the last in it.
    blobs.resize(item.firstBlob);  // the renderer's own blob in place of the model's
    if (renderer.blobShadowRadius > 0) blobs.emplace_back(glm::vec3(world[3]), renderer.blobShadowRadius * scale);
    item.blobCount = blobs.size() - item.firstBlob;
  }
  return true;
}

bool SphereVisible(const glm::mat4& vp, const glm::vec3& c, float r) {
  // the six planes of the clip volume, from the rows of the matrix
  const glm::mat4 t = glm::transpose(vp);
  // A visible point has -w <= x <= w, so row 3 plus row 0 is the left plane and row 3 minus row 0
  // the right; y and z work alike. All six point inward.
  const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (const glm::vec4& p : planes) {
    const float len = glm::length(glm::vec3(p));
    if (len <= 0) continue;
    // The planes aren't unit length, hence the division. Only a sphere wholly behind one plane is
    // rejected, so one just outside a corner can still pass.
    if ((glm::dot(glm::vec3(p), c) + p.w) / len < -r) return false;
  }
  return true;
}

bool GatherScene(World& world, glm::ivec2 viewport, RenderScene& scene) {
  scene.Clear();
  Camera* camera = Camera::Main(world);
  if (!camera) return false;
  scene.view.view = camera->View();
  scene.view.projection = camera->Projection(viewport);
  scene.view.position = camera->transform().Position();
  scene.view.nearPlane = camera->nearPlane;
  scene.view.farPlane = camera->farPlane;
  scene.view.clearColour = camera->clearColour;
  scene.view.orthographic = camera->orthographic;
  if (const Light* light = world.FindObjectOfType<Light>()) scene.light = *light;
  // A zero vector can't be normalised, so it falls back to straight down.
  scene.light.direction =
      glm::length(scene.light.direction) > 0 ? glm::normalize(scene.light.direction) : glm::vec3(0, -1, 0);
  ParticleList* particles = world.Service<ParticleList>();
  if (particles) particles->Current();  // gathered for the draw, not at every step
  scene.particles = particles;

  uint32_t nextId = 1;
  world.ForEachObjectOfType<MeshRenderer>([&](MeshRenderer& renderer) {
    const glm::mat4 placement = renderer.transform().WorldMatrix();
    const bool highlight = renderer.Layer() == Layers::kHighLight;
    if (!scene.Add(renderer, placement, highlight)) return;
    // Ids start at 1 because 0 means no outline; renderers that Add turned away use none up.
    scene.items.back().outlineId = renderer.outline ? nextId++ : 0;
  });
  return true;
}

}  // namespace engine
