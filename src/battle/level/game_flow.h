// What the game's level asks of the game flow that runs it, besides the end of
// the level. Every answer has a harmless default, for a level run on its own.
#pragma once

#include <string>

#include "battle/base/level.h"

namespace Quorbel {

class GameFlow : public Base::GameFlow {
 public:
  /// Losses in a row on this level; from the fourth on the player hits harder.
  virtual int RetryCount() const { return 0; }
  /// Opens the warning that a boss stands on the enemy board.
  virtual void ShowPopupBossWarning(const std::string& bossName) {}
};

}  // namespace Quorbel
