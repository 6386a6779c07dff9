/*
 * Passes a level's outcome to its game flow; without a flow, nothing happens.
 */
#include "battle/base/level.h"

namespace Base {

GameFlow* Level::Flow() const { return dynamic_cast<GameFlow*>(game.Get()); }

void Level::SetWin() {
  if (GameFlow* flow = Flow()) flow->EndLevel(true);
}

void Level::SetLose() {
  if (GameFlow* flow = Flow()) flow->EndLevel(false);
}

}  // namespace Base
