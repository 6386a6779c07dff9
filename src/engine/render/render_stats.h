// What drawing one frame cost: for the driver's `shot` and the frame-rate watch.
#pragma once

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  double milliseconds = 0;  // CPU time spent in `Renderer::Draw`, GPU waits included only when it blocked

  void Add(int calls, int tris) {
    drawCalls += calls;
    triangles += tris;
  }
};

}  // namespace engine
