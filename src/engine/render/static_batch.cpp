/*
 * Merges the visible models below an object into one single-bone model under a new child.
 * `Combine` decides for each slot whether its colour stays live in a shared material or is baked
 * into vertices, then `Add` appends the geometry in the root's space. `Build` copies the gathered
 * arrays into the model that the new child draws.
 */
#include "engine/render/static_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/skinning.h"
#include "engine/scene/game_object.h"

namespace engine {

// Slots match by name alone, so a repeated name keeps its first colour. With the table full, -1
// tells the caller to bake the colour.
int StaticBatch::KeepSlot(const std::string& name, const glm::vec4& colour) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  if (slots.size() >= static_cast<size_t>(Model::kMaxSlots)) return -1;
  slots.push_back({name, colour});
  return static_cast<int>(slots.size()) - 1;
}

void StaticBatch::Add(const Model& model, const glm::mat4& placement, const std::vector<glm::vec4>& tints,
                      const std::vector<int>& liveSlots) {
  std::vector<glm::mat4> rest;
  RestBoneMatrices(model.bones, rest);
  std::vector<glm::mat4> toBatch(rest.size());
  std::vector<glm::mat3> normals(rest.size());
  for (size_t b = 0; b < rest.size(); ++b) {
    toBatch[b] = placement * rest[b];
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale; their
    // length is restored per vertex below.
    normals[b] = glm::transpose(glm::inverse(glm::mat3(toBatch[b])));
  }
  // A mirrored placement reverses the winding, so the index loop swaps two corners of each
  // triangle to turn it back.
  const bool flipped = glm::determinant(glm::mat3(placement)) < 0;
  // The cube root of the volume change gives one scale for radii: axis scales 1, 2 and 4 make 8,
  // hence 2.
  const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(placement))));
  if (!model.blobs.empty()) {
    for (const BlobSpot& spot : model.blobs)
      blobs.push_back({glm::vec3(placement * glm::vec4(spot.at, 1.0f)), spot.radius * scale});
  } else if (Stands(model.bounds.Size())) {
    constexpr float kBlobOfFootprint = 0.42f;
    const glm::vec3 size = model.bounds.Size();
    blobs.push_back({glm::vec3(placement[3]), kBlobOfFootprint * std::max(size.x, size.z) * scale});
  }
  // Read before any vertex is appended: after 100 earlier vertices, this model's index 5 becomes
  // 105.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (ModelVertex v : model.vertices) {
    const size_t bone = std::min<size_t>(v.bone, rest.size() - 1);
    v.position = glm::vec3(toBatch[bone] * glm::vec4(v.position, 1.0f));
    glm::vec3 n = normals[bone] * (glm::vec3(v.normal[0], v.normal[1], v.normal[2]) / 127.0f);
    const float len = glm::length(n);
    n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    for (int c = 0; c < 3; ++c) v.normal[c] = static_cast<int8_t>(std::round(n[c] * 127.0f));
    // Vertex slots count from 1, and 0 means none: slot 3 reads `liveSlots[2]`, and a 5 there is
    // stored as 6.
    if (v.slot > 0 && v.slot - 1u < liveSlots.size() && liveSlots[v.slot - 1u] >= 0) {
      v.slot = static_cast<uint8_t>(liveSlots[v.slot - 1u] + 1);
    } else if (v.slot > 0) {
      const size_t slot = v.slot - 1u;
      const glm::vec4 tint = slot < tints.size()         ? tints[slot]
                             : slot < model.slots.size() ? model.slots[slot].colour
                                                         : glm::vec4(1.0f);
      for (int c = 0; c < 3; ++c)
        // Never negative after the clamp, so adding a half rounds.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        v.colour[c] = static_cast<uint8_t>(std::clamp(v.colour[c] * tint[c], 0.0f, 255.0f) + 0.5f);
      // The tint is now in the colour, so clearing the slot keeps it from being applied again.
      v.slot = 0;
    }
    v.bone = 0;
    vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
    indices.push_back(base + model.indices[i]);
    indices.push_back(base + model.indices[flipped ? i + 2 : i + 1]);
    indices.push_back(base + model.indices[flipped ? i + 1 : i + 2]);
  }
}

std::shared_ptr<Model> StaticBatch::Build(std::string name) const {
  auto model = std::make_shared<Model>();
  model->name = std::move(name);
  model->bones.push_back({.name = "root"});
  model->vertices = vertices;
  model->indices = indices;
  model->blobs = blobs;
  model->slots = slots;
  // An empty batch keeps the model's default bounds instead of inverted extremes.
  if (!vertices.empty()) {
    model->bounds = {glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (const ModelVertex& v : vertices) {
      model->bounds.min = glm::min(model->bounds.min, v.position);
      model->bounds.max = glm::max(model->bounds.max, v.position);
    }
  }
  return model;
}

MeshRenderer* StaticBatch::Combine(GameObject& root) {
  std::vector<MeshRenderer*> found;
  for (auto& child : root.Children()) child->GetAllInChildren(found);
  StaticBatch batch;
  // Cancels the root's own placement: with an unrotated, unscaled root at x = 10, a mesh at x = 12
  // lands at x = 2.
  const glm::mat4 toRoot = glm::inverse(root.transform.WorldMatrix());
  bool castShadows = false;
  std::shared_ptr<const Material> shared;  // the one material whose slots stay live
  for (MeshRenderer* renderer : found) {
    if (!renderer->visible || !renderer->model) continue;
    std::vector<glm::vec4> tints;
    std::vector<int> live;
    // The first material to have a slot kept becomes the shared one; renderers using another get
    // their colours baked.
    const bool canShare = renderer->material && (!shared || shared == renderer->material);
    for (size_t i = 0; i < renderer->model->slots.size(); ++i) {
      const std::string& name = renderer->model->slots[i].name;
      tints.push_back(renderer->SlotColour(i));
      int keep = -1;
      // Slots merge by name, so an object's own tint has to be baked or it would be lost among the
      // others.
      if (canShare && !renderer->HasOwnTint(name) && renderer->material->HasColor(name))
        keep = batch.KeepSlot(name, tints.back());
      if (keep >= 0) shared = renderer->material;
      live.push_back(keep);
    }
    batch.Add(*renderer->model, toRoot * renderer->transform().WorldMatrix(), tints, live);
    castShadows = castShadows || renderer->castShadows;
    // Hidden so that it is not drawn along with its merged copy.
    renderer->visible = false;
  }
  if (batch.Empty()) return nullptr;
  GameObject& merged = root.CreateChild(root.name + " (merged)");
  merged.layer = root.layer;
  MeshRenderer& renderer = AttachModel(merged, batch.Build(merged.name));
  renderer.castShadows = castShadows;
  renderer.material = shared;
  return &renderer;
}

}  // namespace engine
