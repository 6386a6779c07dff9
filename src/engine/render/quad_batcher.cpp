/*
 * Both returning overloads end in the one that fills a caller's vector, which walks the range once
 * and compares each visible quad with the newest batch alone, so paint order holds. Without a
 * texture function, the image id serves as the key.
 */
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
  return BatchQuads(list, begin, end, [&list](size_t i) { return list.quads[i].image; });
}

std::vector<QuadBatch> BatchQuads(const DrawList2D& list, size_t begin, size_t end,
                                  const std::function<uint32_t(size_t)>& textureOf) {
  std::vector<QuadBatch> batches;
  BatchQuads(list, begin, end, textureOf, batches);
  return batches;
}

void BatchQuads(const DrawList2D& list, size_t begin, size_t end, const std::function<uint32_t(size_t)>& textureOf,
                std::vector<QuadBatch>& batches) {
  batches.clear();
  // Key of the newest batch, read only once a batch exists, so the starting 0 can't cause a merge.
  uint32_t texture = 0;
  end = std::min(end, list.quads.size());
  for (size_t i = begin; i < end; ++i) {
    const Quad2D& quad = list.quads[i];
    // A negative clip becomes a huge size_t, so it fails the test just as an unknown index does;
    // both end as -1 and can merge.
    const int clip = static_cast<size_t>(quad.clip) < list.clips.size() ? quad.clip : -1;
    if (ClippedAway(list, quad.clip)) continue;
    if (!batches.empty()) {
      QuadBatch& last = batches.back();
      if (last.first + last.count == i && texture == textureOf(i) && last.clip == clip &&
          last.count < kMaxQuadsPerBatch) {
        // A full batch ends the run too: 16384 matching quads give batches of 16383 and 1.
        ++last.count;
        continue;
      }
    }
    texture = textureOf(i);
    batches.push_back({.first = i, .count = 1, .image = quad.image, .clip = clip});
  }
}

}  // namespace engine
