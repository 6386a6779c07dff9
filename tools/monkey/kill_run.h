// Kills: runs the developer's driver as a child process on one data folder,
// plays it a little at random, kills it with SIGKILL at a random moment (in the
// middle of a command, or while it waits for the next one), starts it again on
// the same folder and checks what the new start finds. The level, gold, board
// and storage must be one of the last states answered before the kill (or what
// the command cut short had already won), never anything older, and the save
// must always load.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct KillOptions {
  std::string drive;  // the driver's executable
  int kills = 30;
  uint64_t seed = 1;
  bool late = false;     // start from a player far into the campaign, else from a new one
  std::string dataDir;   // empty: a fresh folder, removed afterwards
  int longestLife = 40;  // commands at most between two kills
  std::string now = "2027-03-01T10:00:00";
};

struct KillFigures {
  int kills = 0;
  int midCommand = 0;  // kills that cut a command short
  int commands = 0;
  int lostStep = 0;     // restarts that found the state before the last answered one
  int aheadStep = 0;    // restarts that found what the cut command had already won
  int pastSettled = 0;  // restarts that found what a fight, result or popup answered since had saved
  int highestLevel = 0;
};

class KillRun {
 public:
  explicit KillRun(KillOptions options) : options(std::move(options)) {}
  /// Empty when every restart found what it should, else the failure.
  std::string Run();
  const KillFigures& Figures() const { return figures; }

 private:
  KillOptions options;
  KillFigures figures;
};

}  // namespace monkey
