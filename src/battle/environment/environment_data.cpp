/*
 * Writes an environment's colours into the scene's materials: InitMaterials pairs the two lists by
 * index, and UpdateColor applies one set, so a repeated param ends with its last value.
 */
#include "battle/environment/environment_data.h"

#include "engine/render/material.h"

namespace Quorbel {

void MaterialInfo::UpdateColor(engine::Material& material) const {
  for (const ColorInfo& change : valueChanges) material.SetColor(change.param, change.value);
}

void EnvironmentData::InitMaterials(std::span<const std::shared_ptr<engine::Material>> materials) const {
  for (size_t i = 0; i < materialData.size() && i < materials.size(); ++i)
    if (materials[i]) materialData[i].UpdateColor(*materials[i]);
}

}  // namespace Quorbel
