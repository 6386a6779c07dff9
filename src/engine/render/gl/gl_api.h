// The OpenGL ES 3.0 entry points, for the renderer's own files only: no header
// outside render/ includes this, so the rest of the game never sees GL.
#pragma once

#include <GLES3/gl3.h>
