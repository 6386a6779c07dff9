// What the last drawn frame cost: for the driver's `shot` and the frame graph.
#pragma once

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  float milliseconds = 0;  // time spent drawing the frame on this thread
};

}  // namespace engine
