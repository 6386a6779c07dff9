// The OpenGL ES 3.0 API for the renderer's own files. Nothing outside render/
// includes this: the rest of the game runs the same with no GL at all.
#pragma once

#include <string>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Logs pending GL errors with `where`; true when there were none.
bool CheckErrors(const char* where);

/// True when a GL context is current on this thread.
bool HasCurrentContext();

}  // namespace engine::gl
