// Where bones put their vertices. A model's vertices sit in the space of their
// bone, so a bone's matrix (object placement times the chain of local poses
// from the root) takes them straight to the world; the vertex shader does the
// same with the matrices computed here.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/skeleton.h"

namespace engine {

/// The matrix of one pose: translate, rotate, scale.
glm::mat4 PoseMatrix(const BonePose& pose);

/// Each bone's matrix from its model's space, for the poses in `local` (one per
/// bone; missing ones are taken at rest), times `object` (the model's world matrix).
void BoneMatrices(const std::vector<Skeleton::Bone>& bones, const std::vector<BonePose>& local, const glm::mat4& object,
                  std::vector<glm::mat4>& out);

/// The same at rest, in model space.
void RestBoneMatrices(const std::vector<Skeleton::Bone>& bones, std::vector<glm::mat4>& out);

}  // namespace engine
