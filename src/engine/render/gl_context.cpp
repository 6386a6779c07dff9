/*
 * Starts SDL video if it is not running yet, opens a hidden window and makes an OpenGL ES 3.0
 * context on it. The object exists before the first step that can fail and takes each handle as
 * soon as there is one, so on an early return its destructor undoes just what was done.
 */
#include "engine/render/gl_context.h"

#include <cstdlib>

#include <SDL2/SDL.h>

namespace engine {
namespace {

// The window is never shown; its size does not limit what is drawn into
// framebuffers of our own.
constexpr int kHiddenWindowSize = 16;

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(std::string* error) {
  // The last argument, 0, keeps a driver already set in the environment. SDL reads the variable
  // when video starts, so this comes first.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::unique_ptr<GlContext> gl(new GlContext());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = std::string("no video: ") + SDL_GetError();
      return nullptr;
    }
    gl->ownsVideo = true;
  }
  // Attributes are read when the window and context are made; the reset clears what other code in
  // the process asked for.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("quorbel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kHiddenWindowSize,
                                        kHiddenWindowSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    if (error) *error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  gl->window = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    if (error) *error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    return nullptr;
  }
  gl->context = context;
  gl->MakeCurrent();
  return gl;
}

GlContext::~GlContext() {
  // The context is deleted while its window still exists, and video is stopped last.
  if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
  if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
  if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::MakeCurrent() {
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context));
}

}  // namespace engine
