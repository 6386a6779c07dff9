/*
 * Poses become matrices in a single pass down the bone list, each bone multiplying a matrix
 * already finished by its own local pose. The rest variant runs the same pass with every bone's
 * rest pose and an identity object.
 */
#include "engine/render/skinning.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 PoseMatrix(const BonePose& pose) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), pose.position);
  m *= glm::mat4_cast(pose.rotation);
  return glm::scale(m, pose.scale);
}

void BoneMatrices(const std::vector<Skeleton::Bone>& bones, const std::vector<BonePose>& local, const glm::mat4& object,
                  std::vector<glm::mat4>& out) {
  out.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BonePose& pose = i < local.size() ? local[i] : bones[i].rest;
    // A parent index that is negative or not below `i` falls back to `object`, so no unfinished
    // entry is read.
    const int parent = bones[i].parent;
    // parents come first, so theirs is ready
    const glm::mat4& above = parent >= 0 && static_cast<size_t>(parent) < i ? out[static_cast<size_t>(parent)] : object;
    out[i] = above * PoseMatrix(pose);
  }
}

void RestBoneMatrices(const std::vector<Skeleton::Bone>& bones, std::vector<glm::mat4>& out) {
  std::vector<BonePose> rest;
  rest.reserve(bones.size());
  for (const auto& b : bones) rest.push_back(b.rest);
  BoneMatrices(bones, rest, glm::mat4(1.0f), out);
}

}  // namespace engine
