// Props that never move, merged: many placed models become one model with a
// single bone, so a forest of trees is one draw call a pass. Tints are baked
// into the colours as they stand when merging, except the slots a shared
// material colours: those stay slots of the merged model, which then shares
// that material, so recolouring the material recolours the batch too. Each
// prop that stands keeps its own blob shadow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/model.h"

namespace engine {

class GameObject;
class MeshRenderer;

class StaticBatch {
 public:
  /// Adds `model` at rest, placed by `placement` (its space to the batch's),
  /// its tint slots in `tints` (one per slot; missing ones take the model's).
  /// `liveSlots` maps a slot of the model to a slot of the batch (from
  /// `KeepSlot`) that stays recolourable; -1 or missing bakes the tint in.
  void Add(const Model& model, const glm::mat4& placement, const std::vector<glm::vec4>& tints = {},
           const std::vector<int>& liveSlots = {});
  /// The batch's slot named `name` (made with `colour` when new); -1 when
  /// the batch already has as many slots as a model may.
  int KeepSlot(const std::string& name, const glm::vec4& colour);
  size_t Triangles() const { return indices.size() / 3; }
  bool Empty() const { return indices.empty(); }

  /// The merged model, named `name`.
  std::shared_ptr<Model> Build(std::string name) const;

  /// Merges every visible mesh renderer under `root` (its children, not root
  /// itself) into one renderer on a new child of `root`, and hides the ones it
  /// took. Slots coloured by a material stay live while they all share one
  /// material and fit in a model's slots; the new renderer shares it. Returns
  /// the new renderer, or null when there was nothing to merge.
  static MeshRenderer* Combine(GameObject& root);

 private:
  std::vector<ModelVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<BlobSpot> blobs;
  std::vector<TintSlot> slots;  // the live ones
};

}  // namespace engine
