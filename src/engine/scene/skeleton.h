// The bones of a model as the animation leaves them. The model loader names the
// bones and their rest placement; animators write `local` each frame; the
// renderer reads it. A bone's parent comes before it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {

struct BonePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

class Skeleton final : public Component {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root
    BonePose rest;    // placement relative to the parent, in model units
  };

  std::vector<Bone> bones;
  std::vector<BonePose> local;  // the current placement relative to the parent; starts as the rest

  /// The index of the bone of that name, or -1.
  int Find(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
      if (bones[i].name == name) return static_cast<int>(i);
    return -1;
  }
  void ResetToRest() {
    local.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) local[i] = bones[i].rest;
  }
};

}  // namespace engine
