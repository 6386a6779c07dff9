/*
 * Covers the target with one triangle made from gl_VertexID alone: clip corners (-1,-1), (3,-1)
 * and (-1,3), the overhang being clipped.
 */
#include "engine/render/gl/fullscreen.h"

namespace engine::gl {

const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

void DrawFullscreen(GLuint emptyVertexArray) {
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine::gl
