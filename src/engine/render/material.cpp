/*
 * Finds and sets colours by a linear search over name and value pairs, so a property never appears
 * twice.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetColor(std::string_view property, const glm::vec4& colour) {
  for (auto& [key, value] : colours)
    if (key == property) {
      value = colour;
      return;
    }
  colours.emplace_back(std::string(property), colour);
}

// The pointer goes stale when SetColor adds a property, since the vector may then move its
// elements.
const glm::vec4* Material::FindColor(std::string_view property) const {
  for (const auto& [key, value] : colours)
    if (key == property) return &value;
  return nullptr;
}

}  // namespace engine
