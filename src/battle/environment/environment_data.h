// An environment: the template of the scenery round the boards and the
// colours it gives the level scene's shared materials. One is registered as a
// data asset per address ("Environment_" + a row id of the environment table,
// and "Environment_bonus"); loaded environments are shared and never changed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/prefab.h"

namespace engine {
class Material;
}

namespace Quorbel {

/// One colour property of a material and the colour it takes.
struct ColorInfo {
  std::string param;      // the property's name: a tint slot of the models that share the material
  glm::vec4 value{1.0f};  // red, green, blue, alpha, 0..1
};

/// The colour set of one material.
struct MaterialInfo {
  std::vector<ColorInfo> valueChanges;

  /// Sets each colour on `material`, in order.
  void UpdateColor(engine::Material& material) const;
};

struct EnvironmentData {
  Tervalo::GameFramework::Prefab envTemplate;  // the scenery; empty: none
  std::vector<MaterialInfo> materialData;      // one per material of the scene, in the same order

  /// Gives material i the colour set i. Materials beyond the colour sets keep
  /// their colours; colour sets beyond the materials (or for a missing one) are skipped.
  void InitMaterials(std::span<const std::shared_ptr<engine::Material>> materials) const;
};

}  // namespace Quorbel
