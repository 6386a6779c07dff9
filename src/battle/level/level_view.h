// What the level asks of its HUD: the shop and fight buttons, the storage
// strip, the tutorial's hands and the idle hint's hands. The HUD lives in a
// layer above the battle, so it reaches the level through this interface (an
// adapter beside the HUD implements it); every operation has a harmless
// default, for a level run without a HUD. Positions are canvas units from the
// canvas centre.
#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/task.h"

namespace Quorbel {

class LevelView {
 public:
  virtual ~LevelView() = default;

  // ---- set-up and the buttons ------------------------------------------------
  virtual void CheckActiveSkipBtn() {}
  /// One shop button per group of the text ("G0|G1"); an empty text shows none.
  virtual void ShowBoosterByBoosterData(const std::string& boosterData) {}
  /// The pre-fight controls: the shop, the fight button and the daily reward.
  virtual void ShowButtonsGroup(bool show) {}
  virtual void HideFightBtn() {}
  virtual void ShowFightBtn() {}
  virtual void DisableSortLayerTutorial() {}

  // ---- hands ---------------------------------------------------------------------
  /// The tutorial's darkening and hand: "BtnBuy" or "BtnFight".
  virtual void ShowHand(const std::string& handName) {}
  /// Both tutorial hands and the darkening.
  virtual void HideHands() {}
  /// Every hand, the idle hint's too.
  virtual void ForceHideAllHands() {}
  /// The idle hint's drag hand or tap hand shows.
  virtual bool IsHandShowing() const { return false; }
  virtual void SetupDragHand(glm::vec2 from, glm::vec2 to) {}
  virtual void SetHandDragVisible(bool show) {}
  virtual void TriggerHandTapAt(glm::vec2 position) {}
  virtual void SetHandTapVisible(bool show) {}
  /// Whether a shop button is affordable, and where its hand points.
  virtual engine::Task<std::pair<bool, glm::vec2>> GetEnoughPurchaseStatus() {
    co_return std::pair<bool, glm::vec2>(false, glm::vec2(0));
  }
  virtual engine::Task<glm::vec2> GetFightHandPosition() { co_return glm::vec2(0); }
  virtual engine::Task<glm::vec2> GetInventoryButtonPosition() { co_return glm::vec2(0); }

  // ---- the storage strip -----------------------------------------------------------
  virtual void CheckEnableStorage() {}
  virtual void SetActiveInventory(bool open) {}
  virtual bool IsShowingInventory() const { return false; }
  /// The pointer is over the storage box (a drop there stores the hero).
  virtual bool IsHoverInventoryButton() const { return false; }
  virtual void TriggerAddStorageFX() {}
  /// Rebuilds the strip; -1 scrolls to the last stored hero.
  virtual void RefreshInventory(float position) {}
  virtual void StopAuraFX(bool force) {}
};

}  // namespace Quorbel
