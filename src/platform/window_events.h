// Turns what a window system reports into the game's input and lifecycle: the
// rules every window form shares, kept apart from any window library.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window.h"

namespace engine {
class Input;
}

namespace platform {

class WindowEventRouter {
 public:
  explicit WindowEventRouter(engine::Input* input = nullptr) : input(input) {}
  /// Where pointer, key and text events go from now on.
  void Bind(engine::Input& target) { input = &target; }

  /// The mouse, in drawable pixels from the top left: it is touch 0.
  void PointerDown(glm::vec2 at);
  void PointerMove(glm::vec2 at);
  void PointerUp(glm::vec2 at);
  /// Escape, or a phone's back key.
  void Back();
  void Text(std::string_view utf8);
  void Resized(glm::ivec2 drawable);

  /// Going to the background pauses the game once; a pointer held then is let go.
  void Minimised();
  /// Coming back resumes it, if minimising had paused it.
  void Restored();
  /// Closing pauses (unless already paused) and then quits.
  void CloseRequested();

  /// The lifecycle events since the last call, in order.
  std::vector<AppEvent> TakeEvents();
  bool Paused() const { return paused; }

 private:
  engine::Input* input;  // null: input is dropped, the lifecycle is still followed
  std::vector<AppEvent> events;
  glm::vec2 lastPointer{0.0f};
  bool pointerHeld = false;
  bool paused = false;
  bool quit = false;
};

}  // namespace platform
