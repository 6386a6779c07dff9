// A GL ES 3.0 context with no window on screen, for tools and tests that draw
// offscreen. The game's window makes its own context elsewhere. Lives as long
// as the object; current on the thread that made it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class HeadlessGl {
 public:
  /// Null, with the reason in `error`, when no context can be made (no GL
  /// driver). Uses SDL's offscreen video driver unless SDL_VIDEODRIVER says otherwise.
  static std::unique_ptr<HeadlessGl> Create(std::string* error);
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  void MakeCurrent();

 private:
  HeadlessGl() = default;
  void* window = nullptr;   // SDL_Window
  void* context = nullptr;  // SDL_GLContext
};

}  // namespace engine
