/*
 * Keeps a renderer's own tints as name and colour pairs and works out which colour a slot of the
 * model is drawn with.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

void MeshRenderer::SetTint(std::string_view slot, const glm::vec4& colour) {
  for (auto& [name, value] : tints)
    if (name == slot) {
      value = colour;
      return;
    }
  // Stored even if the present model has no such slot; it takes effect once a model with that slot
  // is set.
  tints.emplace_back(std::string(slot), colour);
}

// White when there is no model or the index is past its slots, so a caller may ask for a fixed
// number of slots.
glm::vec4 MeshRenderer::SlotColour(size_t index) const {
  if (!model || index >= model->slots.size()) return glm::vec4(1.0f);
  const TintSlot& slot = model->slots[index];
  for (const auto& [name, value] : tints)
    if (name == slot.name) return value;
  if (material)
    if (const glm::vec4* shared = material->FindColor(slot.name)) return *shared;
  return slot.colour;
}

bool MeshRenderer::HasOwnTint(std::string_view slot) const {
  for (const auto& [name, value] : tints)
    if (name == slot) return true;
  return false;
}

int MeshRenderer::Layer() const { return Owner().layer; }

}  // namespace engine
