// What the player did this frame: pointers (the mouse is touch 0), the back
// button and typed text. The platform feeds it before each frame; a press and
// its release never land in the same frame.
#pragma once

#include <array>
#include <deque>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct Pointer {
  glm::vec2 position{0.0f};  // pixels from the top left of the window
  glm::vec2 delta{0.0f};     // moved since the last frame
  bool held = false;         // down at this frame
  bool pressed = false;      // went down at this frame
  bool released = false;     // went up at this frame
};

class Input {
 public:
  static constexpr int kMaxPointers = 4;

  // ---- fed by the platform ----
  void QueuePress(int id, glm::vec2 at);
  void QueueMove(int id, glm::vec2 at);
  void QueueRelease(int id, glm::vec2 at);
  void QueueBack() { backQueued = true; }
  void QueueText(const std::string& text) { typed += text; }
  void SetScreenSize(glm::ivec2 size) { screen = size; }

  /// Applies the queued events to this frame's state. Called first in a frame.
  void BeginFrame();

  // ---- read by the game ----
  const Pointer& GetPointer(int id = 0) const { return pointers[static_cast<size_t>(id)]; }
  bool BackPressed() const { return back; }
  const std::string& TypedText() const { return text; }
  glm::ivec2 ScreenSize() const { return screen; }
  /// Takes the pointer press of this frame, so that one press reaches one thing.
  void ConsumePress(int id = 0) { consumed[static_cast<size_t>(id)] = true; }
  bool PressConsumed(int id = 0) const { return consumed[static_cast<size_t>(id)]; }

 private:
  enum class Kind { Press, Move, Release };
  struct Queued {
    Kind kind;
    int id;
    glm::vec2 at;
  };
  std::deque<Queued> queue;
  std::array<Pointer, kMaxPointers> pointers{};
  std::array<bool, kMaxPointers> consumed{};
  bool backQueued = false, back = false;
  std::string typed, text;
  glm::ivec2 screen{540, 960};
};

}  // namespace engine
