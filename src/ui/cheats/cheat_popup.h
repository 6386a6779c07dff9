// The cheat console, the popup "Cheat": a line of text and a button that runs
// it as a command (see `CheatConsole`), an error line, and a switch that shows
// or hides the whole UI. The main view opens it only in cheat mode.
#pragma once

#include <string>

#include "core/cheats/cheat_console.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Text;
class TextField;
class Toggle;
}  // namespace engine::ui

namespace Quorbel {

class CheatPopup final : public engine::Component, private CheatTarget {
 public:
  engine::Ref<engine::ui::Toggle> enableUI;
  engine::Ref<engine::ui::TextField> inputField;
  engine::Ref<engine::ui::Text> error;
  engine::Ref<engine::ui::Button> submitBtn;

  /// The game flow and the level; found from the main view when left unset.
  void SetGame(engine::Component* game) { this->game = game; }
  void SetLevel(engine::Component* level) { this->level = level; }

  void Reset();
  void ToggleUI(bool enable);
  void OnTextFieldEnd(const std::string& cheatField);
  void OnSubmitButtonPressed();
  void HandleCommand(const std::string& command);
  void ShowError(const std::string& text);
  void Hide();

  void OnEnable() override;
  void Start() override;

 private:
  void SetLevelIndex(int index) override;
  bool RestartLevel() override;
  bool HasLevel() const override;
  void Spawn(const std::string& heroId) override;
  void ShowFPS(bool show) override;
  void SetActiveEffect(bool active) override;
  void Win() override;

  engine::Ref<engine::Component> game;
  engine::Ref<engine::Component> level;
};

}  // namespace Quorbel
