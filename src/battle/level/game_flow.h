// What the game's level asks of the game flow that runs it, besides the end of
// the level. Every answer has a harmless default, for a level run on its own.
#pragma once

#include <string>

#include "battle/base/level.h"

namespace engine {
class GameObject;
}

namespace Quorbel {

class GameFlow : public Base::GameFlow {
 public:
  /// Losses in a row on this level; from the fourth on the player hits harder.
  virtual int RetryCount() const { return 0; }
  /// Opens the warning that a boss stands on the enemy board.
  virtual void ShowPopupBossWarning(const std::string& bossName) {}
  /// Where the level builds its HUD; none for no HUD.
  virtual engine::GameObject* GetHUDParent() { return nullptr; }
  /// The level lets its HUD go.
  virtual void ClearHUD() {}
  /// A level is still loading behind the flow's overlay.
  virtual bool IsLoadingLevel() const { return false; }
  /// No popup is showing or waiting.
  virtual bool IsPopupQueueEmpty() const { return true; }
  /// Opens the popup of that name ("NewCard", "DailyReward", "OfflineGold").
  virtual void ShowPopup(const std::string& name) {}
  virtual void ActiveBtnCollection(bool show) {}
  virtual void ActiveBonusGroup(bool show) {}
  virtual void ActiveBottomRightBtn(bool show) {}
  virtual void ActiveSettingBtn() {}
  virtual void CheckTemporarilyActiveBonus(bool show) {}
  /// Loads the main level again (the bonus level's way back).
  virtual void RestartLevel() {}
};

}  // namespace Quorbel
