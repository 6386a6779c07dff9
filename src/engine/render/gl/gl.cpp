#include "engine/render/gl/gl.h"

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

}  // namespace engine::gl
