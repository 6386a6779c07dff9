// One clip of a skeleton's motion: keyframed channels per bone by name, and
// named events at times. Clips are relative to the model's rest pose, so one
// clip fits every model that has bones of those names, whatever its size:
// rotations are Euler degrees applied on top of the bone's rest rotation
// (z, then x, then y, like `Transform`; positive x leans a bone forward, toward
// +z), moves are offsets from the rest position in the parent's model units, and
// scales are factors on the rest scale. A channel without keys leaves its bone
// at rest; a bone that a model lacks is skipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/skeleton.h"

namespace engine {

struct BoneChannels {
  std::string bone;
  std::array<Curve, 3> rotation;  // x, y, z in degrees
  std::array<Curve, 3> position;  // x, y, z offsets
  std::array<Curve, 3> scale;     // x, y, z factors; an empty curve is 1
};

struct AnimationEvent {
  float time = 0;  // seconds from the clip's start, 0 to its length
  std::string name;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;   // seconds
  bool loop = false;  // a looping clip starts over at its end; another holds its last frame
  std::vector<BoneChannels> bones;
  std::vector<AnimationEvent> events;  // sorted by time

  /// The clip time that `time` seconds of play show: wrapped for a loop,
  /// held at the end otherwise.
  float ClipTime(double time) const;

  /// The offsets of channel `i` at clip time `t` (see the top of this file).
  BonePose SampleChannels(size_t i, float t) const;
};

/// Offsets are `BonePose`s too; the default one leaves a bone at rest.
/// A bone's placement from its rest placement and a clip's offset.
BonePose ApplyOffset(const BonePose& rest, const BonePose& offset);

/// Blends two offsets: `w` = 0 gives `a`, 1 gives `b`.
BonePose BlendOffsets(const BonePose& a, const BonePose& b, float w);

/// A rotation from Euler degrees, applied z, then x, then y.
glm::quat EulerDegrees(const glm::vec3& degrees);

}  // namespace engine
