// The OpenGL ES 3.0 API for the renderer's own files, and the multisampled
// textures of 3.1 where the device has them. Nothing outside render/ includes
// this: the rest of the game runs the same with no GL at all.
#pragma once

#include <string>

#include <GLES3/gl31.h>

namespace engine::gl {

/// Logs pending GL errors with `where`; true when there were none.
bool CheckErrors(const char* where);

/// True when a GL context is current on this thread.
bool HasCurrentContext();

/// The most samples of the multisampled colour, integer and depth textures the
/// context can make and a shader can read (OpenGL ES 3.1); 0 when it has none.
int MaxMultisampleTextureSamples();

}  // namespace engine::gl
