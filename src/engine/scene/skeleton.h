// The bones of a model as the animation leaves them. The model loader names the
// bones and their rest placement; animators write `local`; the renderer reads
// it through `Pose()`. A bone's parent comes before it.
//
// An animator moves its clip on every frame but writes the bones only when
// somebody looks: stepping marks the skeleton, and `Pose()` has the marked
// animator write `local` first. Whoever reads the bones (drawing, or gameplay
// that wants a bone's placement) reads `Pose()`; whoever sets bones by hand
// writes `local`, as an animator on the same skeleton would overwrite them.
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

/// Something that writes a skeleton's bones when they are read (an animator).
class SkeletonPoser : public Component {
 public:
  /// Writes the pose it owes the skeleton now.
  virtual void WritePendingPose() = 0;
};

class Skeleton final : public Component {
 public:
  struct Bone {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root
    BonePose rest;    // placement relative to the parent, in model units
  };

  std::vector<Bone> bones;
  std::vector<BonePose> local;  // the placement relative to the parent as last written; starts as the rest

  /// The current placement of every bone, relative to its parent: `local`,
  /// brought up to date first if an animator has moved on since it wrote it.
  const std::vector<BonePose>& Pose() {
    if (SkeletonPoser* poser = pendingPoser.Get()) {
      pendingPoser.Reset();
      poser->WritePendingPose();
    }
    return local;
  }
  /// `poser` owes the skeleton a pose, to be written when it is next read.
  void MarkPending(SkeletonPoser& poser) { pendingPoser = &poser; }
  /// Forgets a pose owed (the poser has written it, or leaves).
  void ClearPending() { pendingPoser.Reset(); }
  bool PosePending() const { return static_cast<bool>(pendingPoser); }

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

 private:
  Ref<SkeletonPoser> pendingPoser;
};

}  // namespace engine
