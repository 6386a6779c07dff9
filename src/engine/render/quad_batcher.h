// How the 2D quads of a draw list go to the GPU: runs of consecutive quads that
// share an image (or the texture their images are packed into) and a clip
// rectangle become one draw call. Order is kept, so
// what the UI put on top stays on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/draw_list_2d.h"

namespace engine {

struct QuadBatch {
  size_t first = 0;  // index of the first quad in the list
  size_t count = 0;
  ImageId image = 0;
  int clip = -1;  // index into the list's clips, -1 for none
};

/// The most quads one call draws (16-bit indices).
constexpr size_t kMaxQuadsPerBatch = 16383;

/// The batches of quads [begin, end) of `list`. Quads clipped to an empty
/// rectangle are left out.
std::vector<QuadBatch> BatchQuads(const DrawList2D& list, size_t begin, size_t end);
/// The same, where quads share a batch when `textureOf` (of a quad's index in
/// the list) is the same; a batch's `image` is its first quad's.
std::vector<QuadBatch> BatchQuads(const DrawList2D& list, size_t begin, size_t end,
                                  const std::function<uint32_t(size_t)>& textureOf);
/// The same into `batches` (emptied first), whose room a caller keeps from frame to frame.
void BatchQuads(const DrawList2D& list, size_t begin, size_t end, const std::function<uint32_t(size_t)>& textureOf,
                std::vector<QuadBatch>& batches);

}  // namespace engine
