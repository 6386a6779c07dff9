// The spine through which the game flow drives a level. One level sits in each
// level scene; the flow talks to it only through the virtual operations below,
// in the order of a level load: `SetGame`, `SetData`, `SetLevelNumber`,
// `BeginLevel`; then, while the flow runs, `UpdateLevel` every frame,
// `FixedUpateLevel` every physics step and `LateUpdateLevel` every late step,
// polling `IsLoaded`; `EndLevel` when the flow shows the result. The level
// reports the outcome through `SetWin` / `SetLose`.
#pragma once

#include "data/tables/level_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Base {

/// What a level reports to the game flow that runs it.
class GameFlow {
 public:
  virtual ~GameFlow() = default;
  virtual void EndLevel(bool isWin) = 0;
};

class Level : public engine::Component {
 public:
  virtual bool IsLoaded() const { return true; }
  /// `GameFlow::EndLevel(true)` when a flow is set, else nothing.
  virtual void SetWin();
  virtual void SetLose();
  /// This level's row of the level table (the boss table for a bonus level).
  virtual void SetData(const Tervalo::GameFramework::LevelDataData& row) {}
  virtual void BeginLevel(bool isRestart) {}
  /// Keeps the step; seconds of the frame.
  virtual void UpdateLevel(float dt) { deltaTime = dt; }
  /// One physics step of `dt` seconds (the name keeps the flow's spelling).
  virtual void FixedUpateLevel(float dt) {}
  virtual void LateUpdateLevel() {}
  virtual void EndLevel() {}
  virtual void HideMainGame() {}
  virtual void ShowMainGame() {}

  /// The flow that runs this level: a component that is a `GameFlow`, or null.
  /// The flow outlives the level; the level only looks it up while it lives.
  void SetGame(engine::Component* flow) { game = flow; }
  /// The number shown to the player: the profile's level index + 1.
  void SetLevelNumber(int number) { levelNumber = number; }
  int LevelNumber() const { return levelNumber; }
  /// The step last given to `UpdateLevel`.
  float DeltaTime() const { return deltaTime; }

 protected:
  GameFlow* Flow() const;

  engine::Ref<engine::Component> game;
  float deltaTime = 0;
  int levelNumber = 0;
};

}  // namespace Base
