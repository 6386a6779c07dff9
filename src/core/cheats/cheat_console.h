// The commands of the cheat console, one line of text at a time:
//
//   goto N       the profile goes to level number N (from 1), and the level restarts
//   spawn ID     a hero onto the player's board (the formation is not saved)
//   fps on|off   the frame-rate display
//   effect on|off the effects
//   win          the running level is won at once
//
// Words are split at single blanks; only the command word is lower-cased, and
// "on" is compared exactly. What the commands act on is a `CheatTarget`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorbel {

class CheatTarget {
 public:
  virtual ~CheatTarget() = default;
  virtual void SetLevelIndex(int index) = 0;  // the profile's 0-based level
  virtual bool RestartLevel() = 0;            // false without a game
  virtual bool HasLevel() const = 0;
  virtual void Spawn(const std::string& heroId) = 0;
  virtual void ShowFPS(bool show) = 0;
  virtual void SetActiveEffect(bool active) = 0;
  virtual void Win() = 0;
};

struct CheatOutcome {
  bool hide = false;  // the console closes
  std::string error;  // shown under the input; empty: none
};

class CheatConsole {
 public:
  static constexpr const char* kInvalidCommand = "Invalid command";
  static constexpr const char* kLevelIsNull = "Level is null";

  static CheatOutcome Handle(std::string_view command, CheatTarget& target);
};

}  // namespace Quorbel
