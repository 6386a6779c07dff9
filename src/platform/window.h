// The game's window: a portrait surface with an OpenGL ES 3 context, the
// player's pointer and keys, and the app's trips to the background.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

namespace platform {

/// The app's lifecycle as the window reports it. Closing is a pause, then a quit.
enum class AppEvent { Pause, Resume, Quit };

struct WindowOptions {
  std::string title = "Quorbel";
  glm::ivec2 size{540, 960};  // pixels, portrait
  int samples = 0;            // multisampling of the window's own framebuffer; 0: none
  bool vsync = true;
  float dpi = 0;  // the screen density to report; 0: a phone's
};

class Window {
 public:
  virtual ~Window() = default;

  /// The drawable size in pixels.
  virtual glm::ivec2 Size() const = 0;
  /// Dots per inch of the screen as the game should see it: a phone's density,
  /// so that quality presets and layout treat the desktop as a phone.
  virtual float Dpi() const = 0;
  /// "OpenGL ES 3.2 Mesa ...": the context's version string.
  virtual std::string GlVersion() const = 0;
  virtual void SwapBuffers() = 0;

  /// Feeds everything since the last call into `input` (the mouse is touch 0,
  /// Escape is the back button, typed text) and returns lifecycle events in order.
  virtual std::vector<AppEvent> PumpEvents(engine::Input& input) = 0;
  /// Sleeps until something happens or `seconds` pass: a paused game waits
  /// here and uses no processor time.
  virtual void WaitForEvents(double seconds) = 0;
  virtual bool Minimised() const = 0;
};

}  // namespace platform
