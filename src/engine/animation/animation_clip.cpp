/*
 * Turns a time into bone offsets: play time is mapped into the clip, each channel's curves are
 * evaluated there, and the resulting offset can be blended with another before it is applied to
 * the rest pose.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>

namespace engine {

float AnimationClip::ClipTime(double time) const {
  if (length <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(time, static_cast<double>(length)));
  // fmod keeps the sign of `time`: for a length of 2, -0.5 stays -0.5 and is then lifted to 1.5.
  const double wrapped = std::fmod(time, static_cast<double>(length));
  return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

BonePose AnimationClip::SampleChannels(size_t i, float t) const {
  const BoneChannels& c = bones[i];
  BonePose offset;
  glm::vec3 degrees{0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    // An empty curve is skipped, so that axis keeps the value that leaves the bone at rest.
    if (!c.rotation[axis].Empty()) degrees[axis] = c.rotation[axis].Evaluate(t);
    if (!c.position[axis].Empty()) offset.position[axis] = c.position[axis].Evaluate(t);
    if (!c.scale[axis].Empty()) offset.scale[axis] = c.scale[axis].Evaluate(t);
  }
  offset.rotation = EulerDegrees(degrees);
  return offset;
}

glm::quat EulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Most bones turn about one or two axes: a turn of nothing is left out, not multiplied in.
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  bool any = false;
  const auto turn = [&](float radians, glm::vec3 axis) {
    if (radians == 0) return;
    // Each turn multiplies on the right, giving y * x * z; a vector therefore meets z first.
    q = any ? q * glm::angleAxis(radians, axis) : glm::angleAxis(radians, axis);
    any = true;
  };
  turn(r.y, glm::vec3(0, 1, 0));
  turn(r.x, glm::vec3(1, 0, 0));
  turn(r.z, glm::vec3(0, 0, 1));
  return q;
}

BonePose ApplyOffset(const BonePose& rest, const BonePose& offset) {
  // With the offset on the right, its turn happens in the bone's own rest frame.
  return {rest.position + offset.position, rest.rotation * offset.rotation, rest.scale * offset.scale};
}

BonePose BlendOffsets(const BonePose& a, const BonePose& b, float w) {
  return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w), glm::mix(a.scale, b.scale, w)};
}

}  // namespace engine
