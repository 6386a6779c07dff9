// How the quads of a `DrawList2D` go to the GPU: runs of consecutive quads that
// share an image and a clip rectangle become one draw call. Order is kept, so
// what the UI put on top stays on top.
#pragma once

#include <vector>

#include "engine/render/draw_list_2d.h"

namespace engine {

struct QuadBatch {
  ImageId image = 0;
  int clip = -1;  // index into the list's clips, -1 for none
  int first = 0;  // index of the first quad
  int count = 0;  // quads in the run
};

/// The batches of quads [begin, end) of `list`, in order. Quads clipped away
/// entirely (an empty clip rectangle) are left out.
std::vector<QuadBatch> BatchQuads(const DrawList2D& list, int begin, int end);

}  // namespace engine
