/*
 * Turns window callbacks into queued input and an ordered list of lifecycle events, which
 * TakeEvents hands over. The pointer state and the paused and quit flags decide what passes: a
 * press needs a free pointer and a running game, and a release needs an earlier press. Once quit
 * is set, no further lifecycle event is added.
 */
#include "platform/window_events.h"

#include <string>

#include "engine/core/input.h"

namespace platform {

namespace {
constexpr int kMousePointer = 0;  // the mouse plays the first finger
}

void WindowEventRouter::PointerDown(glm::vec2 at) {
  lastPointer = at;
  if (pointerHeld || paused || !input) return;  // a second button adds no second press
  pointerHeld = true;
  input->QueuePress(kMousePointer, at);
}

void WindowEventRouter::PointerMove(glm::vec2 at) {
  lastPointer = at;
  if (input) input->QueueMove(kMousePointer, at);
}

void WindowEventRouter::PointerUp(glm::vec2 at) {
  lastPointer = at;
  if (!pointerHeld || !input) return;
  pointerHeld = false;
  input->QueueRelease(kMousePointer, at);
}

void WindowEventRouter::Back() {
  if (!paused && input) input->QueueBack();
}

void WindowEventRouter::Text(std::string_view utf8) {
  if (!paused && input) input->QueueText(std::string(utf8));
}

void WindowEventRouter::Resized(glm::ivec2 drawable) {
  if (input) input->SetScreenSize(drawable);
}

void WindowEventRouter::Minimised() {
  if (paused || quit) return;
  // a drag cannot go on in the background: it ends where the pointer was
  if (pointerHeld) PointerUp(lastPointer);
  paused = true;
  events.push_back(AppEvent::Pause);
}

void WindowEventRouter::Restored() {
  if (!paused || quit) return;
  paused = false;
  events.push_back(AppEvent::Resume);
}

void WindowEventRouter::CloseRequested() {
  if (quit) return;
  // Closing while minimised adds just Quit, because Pause was queued earlier; closing from the
  // foreground adds Pause, then Quit.
  if (!paused) {
    if (pointerHeld) PointerUp(lastPointer);
    paused = true;
    events.push_back(AppEvent::Pause);
  }
  quit = true;
  events.push_back(AppEvent::Quit);
}

std::vector<AppEvent> WindowEventRouter::TakeEvents() {
  std::vector<AppEvent> out;
  // The swap leaves the member empty, so each event is handed out once.
  out.swap(events);
  return out;
}

}  // namespace platform
