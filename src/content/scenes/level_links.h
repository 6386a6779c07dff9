// The links between the level and its HUD, which are written against each
// other's interfaces only: `HudLink` sits beside the HUD and is the level's
// `LevelView`; `LevelHudLink` sits beside the level and is the HUD's and the
// views' `LevelHud`. Each forwards to the real thing and answers harmlessly
// once that is gone.
#pragma once

#include "battle/level/level_view.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/prefab.h"
#include "ui/level_hud.h"

namespace Quorbel {
class HUD;
class Level;
}  // namespace Quorbel

namespace content {

/// Beside the HUD's root: the HUD as the level drives it. On its first use it
/// hands the HUD the level and the game of the main view it was built under.
class HudLink final : public engine::Component, public Quorbel::LevelView {
 public:
  engine::Ref<Quorbel::HUD> hud;

  void CheckActiveSkipBtn() override;
  void ShowBoosterByBoosterData(const std::string& boosterData) override;
  void ShowButtonsGroup(bool show) override;
  void HideFightBtn() override;
  void ShowFightBtn() override;
  void DisableSortLayerTutorial() override;

  void ShowHand(const std::string& handName) override;
  void HideHands() override;
  void ForceHideAllHands() override;
  bool IsHandShowing() const override;
  void SetupDragHand(glm::vec2 from, glm::vec2 to) override;
  void SetHandDragVisible(bool show) override;
  void TriggerHandTapAt(glm::vec2 position) override;
  void SetHandTapVisible(bool show) override;
  engine::Task<std::pair<bool, glm::vec2>> GetEnoughPurchaseStatus() override;
  engine::Task<glm::vec2> GetFightHandPosition() override;
  engine::Task<glm::vec2> GetInventoryButtonPosition() override;

  void CheckEnableStorage() override;
  void SetActiveInventory(bool open) override;
  bool IsShowingInventory() const override;
  bool IsHoverInventoryButton() const override;
  void TriggerAddStorageFX() override;
  void RefreshInventory(float position) override;
  void StopAuraFX(bool force) override;

 private:
  /// The HUD, joined to its level and game on first use; null once gone.
  Quorbel::HUD* Hud();
  bool joined = false;
};

/// Beside the level: the level as the HUD, the storage strip and the result view see it.
class LevelHudLink final : public engine::Component, public Quorbel::LevelHud {
 public:
  engine::Ref<Quorbel::Level> level;

  State GetState() const override;
  int LevelNumber() const override;
  bool IsTutorialFinished() const override;
  bool HasHeroGroup(const std::string& groupId) const override;

  bool IsFullBoard() const override;
  bool IsBoardEmpty() const override;
  bool IsDraggingHero() const override;
  void PurchaseHero(const std::string& groupId, int amount) override;
  void AddHeroToGameboard(const std::string& heroId, bool shouldSaveFormation) override;
  void SaveHeroFormation() override;
  void ResetMergeItemSelected() override;
  void PlaceHeroDisplays() override;

  void StartFight() override;
  void SkipBattle() override;
  void OnSpeedChange() override;
  int CashEarned() const override;
  int GetWinReward() const override;

  void TriggerTapButtonBuyAction() override;
  void CheckTemporarilyActiveBonus(bool show) override;
  void LogEventRewardAdsWatch(const std::string& where, int multiplier) override;
  void LogEventRewardAdsSuccess(const std::string& where, int multiplier) override;
};

/// The level's HUD template: the HUD with its link.
Tervalo::GameFramework::Prefab LevelHudPrefab();
/// The bonus level's, likewise.
Tervalo::GameFramework::Prefab BonusLevelHudPrefab();

}  // namespace content
