// A model: rigid bones and one merged mesh whose vertices ride on them. Built
// from a model file by `ModelLibrary` (or merged from many by `StaticBatch`),
// then shared, never changed, by every renderer that shows it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/skeleton.h"

namespace engine {

/// Vertex flags: how a surface takes the light.
enum VertexFlags : uint8_t {
  kGloss = 1,  // a small hard highlight (eyes, metal, lacquer)
  kUnlit = 2,  // its own colour whatever the light (glows, flames)
};

struct ModelVertex {
  glm::vec3 position{0.0f};        // in the space of its bone, model units
  int8_t normal[4]{0, 127, 0, 0};  // unit normal in the bone's space, times 127
  uint8_t colour[4]{255, 255, 255, 255};
  uint8_t bone = 0;
  uint8_t slot = 0;  // 0: its own colour; n: times the tint of slot n - 1
  uint8_t flags = 0;
  uint8_t pad = 0;
};
static_assert(sizeof(ModelVertex) == 24);

/// A tint slot: a name the game recolours ("cloth": blue for us, red for them)
/// and the colour it has until then.
struct TintSlot {
  std::string name;
  glm::vec4 colour{1.0f};
};

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
};

/// Where a soft blob shadow lies when shadows are off: on the ground under `at`.
struct BlobSpot {
  glm::vec3 at{0.0f};  // model space
  float radius = 0;
};

/// Whether a thing of this size stands up (and so gets a blob), rather than
/// lying flat like a board or a rug.
inline bool Stands(const glm::vec3& size) { return size.y >= 0.4f * std::max(size.x, size.z); }

struct Model {
  static constexpr int kMaxBones = 48;
  static constexpr int kMaxSlots = 4;

  std::string name;                   // the file it came from, for messages
  std::vector<Skeleton::Bone> bones;  // a parent before its children; at least one
  std::vector<TintSlot> slots;
  std::vector<ModelVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  Bounds bounds;                  // of the mesh at rest, in model space
  std::vector<BlobSpot> blobs;    // where merged props stand; empty: one blob under the model if it stands

  size_t Triangles() const { return indices.size() / 3; }
  int SlotIndex(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace engine
