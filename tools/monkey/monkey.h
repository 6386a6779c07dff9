// The monkey: plays the real game through the developer's driver at random for
// a number of actions (taps on any live control, drags between seats and
// controls, waits, pauses, clock jumps, ad and network switches, the back
// button and restarts on the same data folder) and checks the game after each.
// The same seed gives the same run, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct MonkeyOptions {
  uint64_t seed = 1;
  int actions = 1000;
  bool late = false;                        // start from a player far into the campaign, else from a new one
  std::string dataDir;                      // empty: a fresh folder, removed afterwards
  int trail = 25;                           // actions the failure report lists
  std::string now = "2027-03-01T10:00:00";  // the local wall time of the first start
};

/// What a run did.
struct MonkeyFigures {
  int actions = 0;
  int taps = 0;
  int drags = 0;
  int restarts = 0;
  int refused = 0;    // commands the driver could not carry out (a control gone by then...)
  int levelsWon = 0;  // times the level number went up
  int highestLevel = 0;
  int64_t highestGold = 0;
  double gameSeconds = 0;  // frames run, in seconds, over all starts
};

class Monkey {
 public:
  explicit Monkey(MonkeyOptions options) : options(std::move(options)) {}

  /// Plays the run. Empty when every check held, else the failure: the seed,
  /// the action number, what broke and the last actions before it.
  std::string Run();
  const MonkeyFigures& Figures() const { return figures; }

 private:
  MonkeyOptions options;
  MonkeyFigures figures;
};

}  // namespace monkey
