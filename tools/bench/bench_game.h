// A run of the real game for measuring: the driver's run (same App, scenes,
// assets and frame loop, frames of 1/60 s of virtual time, or as long as each
// took, as the desktop's loop has them), and, when asked
// for, an offscreen window that the frames are drawn into as the desktop
// window's would be. Also the set-ups the bench measures on: a level of the
// campaign with both boards filled, and its fight.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "tools/drive/driver.h"

namespace Quorbel {
class Level;
}

namespace quorbel::bench {

struct BenchOptions {
  std::string dataDir;  // a fresh folder is a new player
  glm::ivec2 size{540, 960};
  bool draw = true;  // false: no window, update-only frames
  // Each frame lasts as long as the one before took, as in the desktop's frame
  // loop, in place of 1/60 s of virtual time.
  bool realTime = false;
};

/// What drawing one frame cost: the renderer's counters and the wall time
/// from the start of the draw until the GL has finished it, milliseconds.
struct FrameDraw {
  int calls = 0;
  int triangles = 0;
  double ms = 0;
};

class BenchGame {
 public:
  explicit BenchGame(const BenchOptions& options);
  ~BenchGame();

  /// Opens the window (when drawing) and starts the game; false with the reason in `error`.
  bool Start(std::string* error);
  /// One frame of the game, not drawn.
  void Step();
  /// Draws the current frame into the window and waits for the GL to finish it.
  /// Nothing (all zero) without a window.
  FrameDraw Draw();
  /// Steps (and draws, when there is a window) until the start-up has come
  /// through and a level waits for the player; false when it never does.
  bool WaitForBoard();
  /// Opens the campaign's level `number` (from 1), closes the popups that come
  /// over it, and sets the boards to the formations given (an empty one keeps
  /// the level's own). False with the reason in `error`.
  bool OpenLevel(int number, const std::string& ours, const std::string& theirs, std::string* error);
  /// Starts the fight on the level that is open.
  void StartFight();
  /// The fight is still under way.
  bool Fighting();
  /// Sets the game's quality level (0 is Low, 2 is High), as the settings do.
  void SetQuality(int level);

  /// Whether the frames that set-ups run are drawn (when there is a window).
  bool drawing = true;
  /// Hears the wall time of every frame a set-up runs, milliseconds.
  std::function<void(double ms)> onFrame;

  Driver& Drive() { return driver; }
  App& Game() { return driver.Game(); }
  Quorbel::Level* Level();

  /// Steps `frames` frames, drawing each when there is a window and `drawing`.
  void Run(int frames);
  /// Seconds of the game's clock that the steps so far have lasted.
  double ClockSeconds() const { return clockSeconds; }

 private:
  BenchOptions options;
  Driver driver;
  struct Window;
  std::unique_ptr<Window> window;
  double lastFrameMs = 0;  // the wall time of the last frame that Run ran
  double clockSeconds = 0;
};

/// Milliseconds on a steady clock, from an arbitrary start.
double NowMs();

}  // namespace quorbel::bench
