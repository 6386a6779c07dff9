// What the game flow drives and what it fills: the level of a level scene, the
// main game view and the result view. The flow sits below the level and the
// views, so each of them reaches it through a small link component that
// implements one of these and forwards to the real thing. The flow keeps the
// link as a `Ref` and looks the interface up on each use, so a link that is
// gone (its scene unloaded, its view's content destroyed) reads as none.
#pragma once

#include "core/ports/ad_facade.h"
#include "data/tables/level_data.h"

class Game;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace flow {

/// The one level of a level scene, in the order the flow calls it: `SetGame`,
/// `SetData`, `SetLevelNumber`, `BeginLevel`, then the ticks while it runs,
/// polling `IsLoaded`, and `EndLevel` when the result shows.
class GameLevel {
 public:
  virtual ~GameLevel() = default;

  /// The component the views are handed as their level.
  virtual engine::Component& LevelComponent() = 0;
  virtual void SetGame(Game& game) = 0;
  /// The level's row of the level table, or of the boss table for a bonus level.
  virtual void SetData(const Tervalo::GameFramework::LevelDataData& row) = 0;
  /// The number shown to the player: the profile's level index + 1.
  virtual void SetLevelNumber(int number) = 0;
  virtual void BeginLevel(bool isRestart) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void EndLevel() = 0;
  /// Seconds of the frame; of one physics step.
  virtual void UpdateLevel(float dt) = 0;
  virtual void FixedUpateLevel(float dt) = 0;
  virtual void LateUpdateLevel() = 0;
  /// Writes at once a change still waiting for its save (the board's formation
  /// after a drag): the flow calls it before it leaves the level.
  virtual void SavePendingChanges() = 0;
};

/// The main game view ("MainGame") as the flow fills it.
class GameView {
 public:
  virtual ~GameView() = default;

  virtual engine::GameObject* HUDParent() = 0;
  virtual void ClearHUD() = 0;
  /// The progress bar at the 0-based level index.
  virtual void LoadProgressBar(int currentLevel) = 0;
  virtual void SetLevelText(const std::string& text) = 0;
  virtual void SetActiveLevelBar(bool show) = 0;
  virtual void SetActiveBonus(bool show) = 0;
  virtual void SetActiveBtnCollection(bool show) = 0;
  virtual void SetActiveBottomRight(bool show) = 0;
  virtual void CheckTemporarilyActiveBonus(bool show) = 0;
  virtual void SetActiveSettingBtn() = 0;
  virtual void ShowPopupBossWarning(const std::string& bossName) = 0;
  /// Where the audio-logo ad is linked, as the hub takes it.
  virtual AudioAdUnit::Rect AdUnitRect() const = 0;
  /// The view is about to be hidden.
  virtual void OnHideView() = 0;
};

/// The result view ("Result") as the flow fills it.
class GameResult {
 public:
  virtual ~GameResult() = default;

  virtual void SetStatus(bool isWin) = 0;
  virtual void SetRetryBonusReward(int bonus) = 0;
  virtual void ActiveFxX10() = 0;
  virtual void InitWheelAndReward() = 0;
  virtual void OnHideView() = 0;
};

}  // namespace flow
