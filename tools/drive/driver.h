// The developer's driver: plays the real game (same App, scenes, assets and frame
// loop) through its screen and pointer, with no display. One command in, one line
// of JSON out. The whole-game tests use it as a library.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "tools/drive/shot.h"

namespace quorbel {

class App;

struct DriverOptions {
  std::string dataDir;
  std::string remoteConfig;
  glm::ivec2 size{540, 960};
  uint64_t seed = 1;
  std::string now = "2027-03-01T10:00:00";  // local wall time at the first frame
  /// When set, the first frame's wall time as UTC seconds, in place of `now`:
  /// a later run on the same data folder goes on from where the last one stopped.
  std::optional<double> nowUtc;
};

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  /// Starts the game; false with the reason in `error`.
  bool Start(std::string* error);
  /// Carries out one command line and answers with the state after it, as one
  /// line of JSON. A command that cannot be carried out adds "error" and changes nothing.
  std::string Execute(std::string_view line);
  /// True once `quit` has run.
  bool Finished() const { return finished; }

  App& Game() { return *app; }
  /// The state as `state` answers it.
  std::string StateJson();
  /// Runs one frame of virtual time.
  void Step();
  /// Runs one frame that lasts `seconds` of the game's clock.
  void Step(float seconds);
  /// The wall clock the game reads, as UTC seconds.
  double UtcSeconds() const;

 private:
  struct Control {
    std::string name;
    glm::vec4 rect;  // x, y, width, height in pixels
  };
  std::string Carry(const std::vector<std::string>& words);  // empty, or why it could not be done
  /// What a press at each control's centre would reach now.
  std::vector<Control> Controls();
  std::optional<glm::vec2> ControlCentre(const std::string& name);
  /// The pixel over the centre of one of the player's seats, numbered 1 to 15.
  std::optional<glm::vec2> SeatCentre(const std::string& name);
  /// A seat's centre, else a control's.
  std::optional<glm::vec2> Point(const std::string& name);
  nlohmann::ordered_json State();

  struct Impl;
  std::unique_ptr<Impl> impl;
  std::unique_ptr<App> app;
  bool finished = false;
  std::optional<DrawStats> lastDraw;
  std::optional<glm::vec2> lastPoint;  // what `where` found, for its answer
  std::string lastShotError;
};

}  // namespace quorbel
