// Shows a model on its object. The bones come from the `Skeleton` beside it
// (animators write its poses); the render layer is the object's. Tints recolour
// the model's tint slots: "cloth" is blue on our side and red on theirs. A
// shared material, when set, colours the slots the renderer does not tint.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  std::shared_ptr<const Model> model;
  bool visible = true;
  bool castShadows = true;
  bool receiveShadows = true;
  bool outline = true;                       // a dark line around its silhouette
  float blobShadowRadius = -1;               // the soft blob under it when shadows are off, world units;
                                             // below 0: the model's own (from its size, if it stands up), 0: none
  std::shared_ptr<const Material> material;  // shared with other renderers; may be null
  glm::vec3 flashColour{1.0f};               // a hit flash: the whole model turns towards this colour
  float flash = 0;                           // 0..1

  /// The colour of tint slot `slot`; slots the model lacks are ignored.
  void SetTint(std::string_view slot, const glm::vec4& colour);
  void ClearTints() { tints.clear(); }
  /// The colour tint slot `index` of the model draws with now: the renderer's
  /// own tint, else the material's colour of the slot's name, else the model's.
  glm::vec4 SlotColour(size_t index) const;
  /// Whether the renderer tints slot `slot` itself (the material does not reach it).
  bool HasOwnTint(std::string_view slot) const;

  int Layer() const;

 private:
  std::vector<std::pair<std::string, glm::vec4>> tints;
};

}  // namespace engine
