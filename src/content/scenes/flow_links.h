// The links between the game flow and what sits above it: the level of a level
// scene, the main game view and the result view. Each link forwards the flow's
// calls to the real thing and answers harmlessly once that is gone.
#pragma once

#include "battle/level/game_flow.h"
#include "core/flow/game.h"
#include "core/flow/game_ports.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/level_hud.h"

namespace Base {
class Level;
}

namespace content {

/// Beside a scene's level: the level as the flow drives it.
class LevelLink final : public engine::Component, public flow::GameLevel {
 public:
  engine::Ref<Base::Level> level;

  engine::Component& LevelComponent() override;
  void SetGame(Game& game) override;
  void SetData(const Tervalo::GameFramework::LevelDataData& row) override;
  void SetLevelNumber(int number) override;
  void BeginLevel(bool isRestart) override;
  bool IsLoaded() const override;
  void EndLevel() override;
  void UpdateLevel(float dt) override;
  void FixedUpateLevel(float dt) override;
  void LateUpdateLevel() override;
  void SavePendingChanges() override;
};

/// Beside the `Game`: the flow as the level and the views see it.
class FlowBridge final : public engine::Component, public Quorbel::GameFlow, public Quorbel::GameHud {
 public:
  engine::Ref<Game> game;

  // The level's side.
  void EndLevel(bool isWin) override;
  int RetryCount() const override;
  void ShowPopupBossWarning(const std::string& bossName) override;
  engine::GameObject* GetHUDParent() override;
  void ClearHUD() override;
  bool IsLoadingLevel() const override;
  bool IsPopupQueueEmpty() const override;
  void ShowPopup(const std::string& name) override;
  void ActiveBtnCollection(bool show) override;
  void ActiveBonusGroup(bool show) override;
  void ActiveSettingBtn() override;
  void CheckTemporarilyActiveBonus(bool show) override;
  // The views' side.
  void OnMainGameViewLoaded(Quorbel::MainGameView& view) override;
  void OnResultGameViewLoaded(Quorbel::ResultView& view) override;
  void NextLevel() override;
  void RestartLevel() override;
  void TriggerBonusLevel() override;
  void ActiveBottomRightBtn(bool show) override;
};

}  // namespace content
