// A GL context of its own, for tools and tests that draw with no window of the
// game: a hidden SDL window with an OpenGL ES 3.0 context, current on this
// thread while the object lives. The game itself gets its context from the
// platform and never makes one of these.
#pragma once

#include <memory>
#include <string>

namespace engine {

class GlContext {
 public:
  /// A context with `SDL_VIDEODRIVER=offscreen` unless a video driver is set;
  /// null, with the reason in `error`, when none can be made.
  static std::unique_ptr<GlContext> CreateOffscreen(std::string* error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  void MakeCurrent();

 private:
  GlContext() = default;
  void* window = nullptr;   // SDL_Window
  void* context = nullptr;  // SDL_GLContext
  bool ownsVideo = false;   // this object started SDL's video part
};

}  // namespace engine
