#include "engine/render/quad_batcher.h"

#include <algorithm>

namespace engine {

namespace {

bool ClippedAway(const DrawList2D& list, int clip) {
  if (clip < 0) return false;
  if (static_cast<size_t>(clip) >= list.clips.size()) return false;  // an unknown clip clips nothing
  const glm::vec4& rect = list.clips[static_cast<size_t>(clip)];
  return rect.z <= 0 || rect.w <= 0;
}

}  // namespace

std::vector<QuadBatch> BatchQuads(const DrawList2D& list, size_t begin, size_t end) {
  std::vector<QuadBatch> batches;
  end = std::min(end, list.quads.size());
  for (size_t i = begin; i < end; ++i) {
    const Quad2D& quad = list.quads[i];
    const int clip = static_cast<size_t>(quad.clip) < list.clips.size() ? quad.clip : -1;
    if (ClippedAway(list, quad.clip)) continue;
    if (!batches.empty()) {
      QuadBatch& last = batches.back();
      if (last.first + last.count == i && last.image == quad.image && last.clip == clip &&
          last.count < kMaxQuadsPerBatch) {
        ++last.count;
        continue;
      }
    }
    batches.push_back({.first = i, .count = 1, .image = quad.image, .clip = clip});
  }
  return batches;
}

}  // namespace engine
