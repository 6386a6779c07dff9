/*
 * Collects input between frames and turns it into per-frame state, with BeginFrame draining the
 * pointer queue in arrival order.
 */
#include "engine/core/input.h"

#include <utility>

namespace engine {

void Input::QueuePress(int id, glm::vec2 at) { queue.push_back({Kind::Press, id, at}); }
void Input::QueueMove(int id, glm::vec2 at) { queue.push_back({Kind::Move, id, at}); }
void Input::QueueRelease(int id, glm::vec2 at) { queue.push_back({Kind::Release, id, at}); }

void Input::BeginFrame() {
  for (auto& p : pointers) {
    p.pressed = p.released = false;
    p.delta = {0, 0};
  }
  consumed.fill(false);
  back = std::exchange(backQueued, false);
  text = std::exchange(typed, {});

  std::array<bool, kMaxPointers> changed{};
  // With press, move and release queued for one pointer, the first two apply now; the release ends
  // the loop and waits for the next frame, along with everything behind it, other pointers' events
  // included.
  while (!queue.empty()) {
    const Queued e = queue.front();
    if (e.id < 0 || e.id >= kMaxPointers) {
      queue.pop_front();
      continue;
    }
    auto& p = pointers[static_cast<size_t>(e.id)];
    // a press and its release go to different frames
    if (e.kind != Kind::Move && changed[static_cast<size_t>(e.id)]) break;
    queue.pop_front();
    // Adds up over the frame: moves from 0 to 3 to 5 give 5.
    p.delta += e.at - p.position;
    p.position = e.at;
    if (e.kind == Kind::Press && !p.held) {
      p.held = p.pressed = true;
      changed[static_cast<size_t>(e.id)] = true;
    } else if (e.kind == Kind::Release && p.held) {
      p.held = false;
      p.released = true;
      changed[static_cast<size_t>(e.id)] = true;
    }
  }
}

}  // namespace engine
