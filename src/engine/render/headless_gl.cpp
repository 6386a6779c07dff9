/*
 * Starts SDL's video part, makes a hidden window and puts an OpenGL ES 3.0 context with a 24-bit
 * depth buffer on it. Create hands over an object whose context it has already asked SDL to make
 * current, or null with the reason written if the caller passed a string.
 */
#include "engine/render/headless_gl.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {
constexpr int kWindowSide = 16;  // never shown: drawing goes to framebuffers
}

std::unique_ptr<HeadlessGl> HeadlessGl::Create(std::string* error) {
  // a default-priority hint: an SDL_VIDEODRIVER in the environment still wins
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  // SDL counts the starts of a subsystem, so while other code has video running this only adds to
  // the count.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  // Set before SDL_CreateWindow, which already picks the window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
  SDL_Window* window =
      SDL_CreateWindow("quorbel-offscreen", 0, 0, kWindowSide, kWindowSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    if (error) *error = std::string("no window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  gl->window = window;
  gl->context = SDL_GL_CreateContext(window);
  if (!gl->context) {
    if (error) *error = std::string("no GL ES 3.0 context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  gl->MakeCurrent();
  return gl;
}

HeadlessGl::~HeadlessGl() {
  if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
  if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A thread has one current context at a time; call this again after another has taken its place.
void HeadlessGl::MakeCurrent() {
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context));
}

}  // namespace engine
