#include "engine/render/gl/gl.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::gl {

bool CheckErrors(const char* where) {
  bool clean = true;
  // a lost context reports the same error for ever: look at a few, not all
  constexpr int kMaxReported = 4;
  for (int i = 0; i < kMaxReported; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    clean = false;
    LogError(std::string("GL error 0x") + std::to_string(error) + " in " + where);
  }
  return clean;
}

bool HasCurrentContext() {
  // with no context the dispatcher answers null instead of a version string
  return glGetString(GL_VERSION) != nullptr;
}

int MaxMultisampleTextureSamples() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  if (major < 3 || (major == 3 && minor < 1)) return 0;
  GLint colour = 0, integer = 0, depth = 0;
  glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &colour);
  glGetIntegerv(GL_MAX_INTEGER_SAMPLES, &integer);
  glGetIntegerv(GL_MAX_DEPTH_TEXTURE_SAMPLES, &depth);
  return std::min({colour, integer, depth});
}

}  // namespace engine::gl
