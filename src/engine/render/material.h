// A material: named colour properties that many renderers share. A renderer
// that points at a material draws each of its model's tint slots in the
// material's colour of the same name, unless the renderer tints that slot
// itself. Setting a colour recolours every renderer that shares the material
// from the next frame on; a static batch keeps such slots live as well.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Material {
 public:
  explicit Material(std::string name = {}) : name(std::move(name)) {}

  const std::string& Name() const { return name; }

  /// Sets colour property `property` (a tint slot's name), adding it when new.
  void SetColor(std::string_view property, const glm::vec4& colour);
  /// The colour of `property`, or null when the material has none.
  const glm::vec4* FindColor(std::string_view property) const;
  bool HasColor(std::string_view property) const { return FindColor(property) != nullptr; }
  const std::vector<std::pair<std::string, glm::vec4>>& Colors() const { return colours; }

 private:
  std::string name;
  std::vector<std::pair<std::string, glm::vec4>> colours;  // in the order they were first set
};

}  // namespace engine
