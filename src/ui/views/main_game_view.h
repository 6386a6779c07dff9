// The screen frame of a level (the view "MainGame"): the level label and the
// progress bar, the holder of the level's HUD, and the buttons around the
// board (settings, hero cards, the bonus level, the bottom-right group, the
// cheat console). `Game` shows it for each level load with [game, level]; once
// it has its data it registers itself, and the game forwards the level's texts,
// bars and button states to it.
#pragma once

#include <functional>
#include <string>

#include "core/ports/ad_facade.h"
#include "engine/core/ref.h"
#include "framework/ui/ui_content.h"
#include "ui/level_hud.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

namespace Quorbel {

class ProgressBar;

class MainGameView final : public Tervalo::GameFramework::UI::UIContent {
 public:
  static constexpr const char* kPopupSettings = "Settings";
  static constexpr const char* kPopupCollections = "Collections";
  static constexpr const char* kPopupBossWarning = "BossWarning";
  static constexpr const char* kPopupCheat = "Cheat";

  // ---- set on the layout --------------------------------------------------------
  engine::Ref<engine::GameObject> levelGroup;
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::GameObject> inGameHUD;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::GameObject> btnCollection;
  engine::Ref<engine::GameObject> bottomRight;
  engine::Ref<engine::GameObject> settingBtn;
  engine::Ref<engine::GameObject> bonusGroup;
  engine::Ref<engine::GameObject> cheatBtn;
  engine::Ref<engine::ui::RectTransform> audioAdAnchor;
  bool isBonusActive = false;

  /// What a popup that the view opens is handed: the game and the level of the view.
  struct PopupHooks {
    std::function<void(engine::GameObject& popup, engine::Component* level)> collections;
    std::function<void(engine::GameObject& popup, const std::string& bossName)> bossWarning;
    std::function<void(engine::GameObject& popup, engine::Component* game, engine::Component* level)> cheat;
  };
  /// Set by whoever knows the popups' own components; each may be left empty.
  PopupHooks popupHooks;

  engine::GameObject* HUDParent() const { return inGameHUD.Get(); }
  LevelHud* Level() const { return FindPort<LevelHud>(mergeLevel); }
  engine::Component* LevelComponent() const { return mergeLevel.Get(); }
  GameHud* Flow() const;

  void SetLevelText(std::string text);
  /// The progress bar at the 0-based level index; shows the bar.
  void LoadProgressBar(int currentLevel);
  /// Destroys the level's HUD.
  void ClearHUD();
  void SetActiveLevelBar(bool show);
  void SetActiveBonus(bool show);
  void CheckTemporarilyActiveBonus(bool show);
  void SetActiveBtnCollection(bool show);
  void SetActiveBottomRight(bool show);
  /// Shows the settings button; it never hides it.
  void SetActiveSettingBtn();
  void ShowPopupBossWarning(const std::string& bossName);
  /// The rectangle the audio-logo ad is linked to.
  engine::ui::RectTransform* GetAdUnitAnchor() const { return audioAdAnchor.Get(); }
  /// That rectangle as the hub takes it: canvas units from the canvas's lower
  /// left, as last laid out; empty before the first layout.
  AudioAdUnit::Rect AdUnitRect() const;

  // ---- the buttons ----------------------------------------------------------------
  // A button's popup opens once: a press while it is open, or still waiting in
  // the queue behind a popup that is hiding, does nothing.
  void OnSettingButtonPressed();
  void OnCardCollectionButtonPressed();
  void TriggerBonusLevel();
  void OnCheatButtonPressed();

  void Update(float dt) override;

 protected:
  void OnDataLoaded(const Tervalo::GameFramework::UI::ViewData& data) override;

 private:
  engine::GameObject* OpenPopup(const char* name);
  /// Whether a popup of that name is open or waiting to open.
  bool IsQueued(const char* name) const;
  engine::Ref<engine::Component> mergeLevel;
};

}  // namespace Quorbel
