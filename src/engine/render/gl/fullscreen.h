// A triangle that covers the whole target, for the passes that work per pixel.
#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

/// The vertex stage of a full-screen pass: `vUv` runs 0..1 over the target.
extern const char* const kFullscreenVertex;

/// Draws the covering triangle with the bound program (no buffers needed).
void DrawFullscreen(GLuint emptyVertexArray);

}  // namespace engine::gl
