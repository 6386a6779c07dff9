/*
 * Folds a draw list's quads into runs in one forward pass that looks only at the newest batch, so
 * a later quad never jumps ahead of an earlier one.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>

namespace engine {
namespace {

bool ClippedAway(const DrawList2D& list, int clip) {
  if (clip < 0 || clip >= static_cast<int>(list.clips.size())) return false;
  const glm::vec4& rect = list.clips[static_cast<size_t>(clip)];
  return rect.z <= 0 || rect.w <= 0;
}

}  // namespace

std::vector<QuadBatch> BatchQuads(const DrawList2D& list, int begin, int end) {
  std::vector<QuadBatch> batches;
  begin = std::max(begin, 0);
  end = std::min(end, static_cast<int>(list.quads.size()));
  for (int i = begin; i < end; ++i) {
    const Quad2D& quad = list.quads[static_cast<size_t>(i)];
    const int clip = quad.clip < static_cast<int>(list.clips.size()) ? quad.clip : -1;
    if (ClippedAway(list, clip)) continue;
    if (!batches.empty()) {
      QuadBatch& last = batches.back();
      // A skipped quad breaks the run: if 4 was clipped away, 5 can't join a run ending at 3,
      // because first and count describe unbroken indices.
      if (last.image == quad.image && last.clip == clip && last.first + last.count == i) {
        ++last.count;
        continue;
      }
    }
    batches.push_back({quad.image, clip, i, 1});
  }
  return batches;
}

}  // namespace engine
