/*
 * Takes a typed line, hands it to CheatConsole and carries out what the console asks through the
 * CheatTarget overrides at the end. Those pass the work on to the profile, hub, quality options,
 * game flow or level, each looked up at the time of the call and skipped when absent. The outcome
 * that comes back decides whether an error shows and whether the popup hides.
 */
#include "ui/cheats/cheat_popup.h"

#include "core/hub/game_master.h"
#include "core/quality/game_quality_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/views/popup.h"
#include "framework/sound/sound_names.h"
#include "ui/cards/level_actions.h"
#include "ui/hud_kit.h"
#include "ui/level_hud.h"
#include "ui/views/main_game_view.h"

namespace Quorbel {

void CheatPopup::OnEnable() {
  GameMaster* hub = Hub(GetWorld());
  // With no hub the switch reads as on.
  if (engine::ui::Toggle* toggle = enableUI.Get()) toggle->SetIsOn(!hub || hub->IsUIEnable(), false, true);
  Reset();
}

void CheatPopup::Start() {
  if (auto* view = GetWorld().FindObjectOfType<MainGameView>()) {
    // References set by SetLevel or SetGame are kept; the main view only fills the empty ones.
    if (!level) level = view->LevelComponent();
    if (!game) game = view->GetGame<engine::Component>();
  }
}

// Leaves the error line alone, which lets HandleCommand show an error and then clear the input
// under it.
void CheatPopup::Reset() {
  if (engine::ui::TextField* field = inputField.Get()) field->SetText("", false);
  if (engine::ui::Button* submit = submitBtn.Get()) submit->interactable = false;
}

void CheatPopup::ToggleUI(bool enable) {
  if (GameMaster* hub = Hub(GetWorld())) hub->ToggleUI(enable);
}

void CheatPopup::OnTextFieldEnd(const std::string& cheatField) {
  // Submitting is possible only with text in the line, and finishing an edit also takes away the
  // previous error.
  if (engine::ui::Button* submit = submitBtn.Get()) submit->interactable = !cheatField.empty();
  if (engine::ui::Text* line = error.Get()) SetShown(&line->Owner(), false);
}

void CheatPopup::OnSubmitButtonPressed() {
  PlaySfx(GetWorld(), Tervalo::GameFramework::SoundNames::SFX_BUTTON_CLICK);
  const engine::ui::TextField* field = inputField.Get();
  if (field && !field->text.empty()) HandleCommand(field->text);
}

// `command` may be the input field's own text, which Reset empties, so it should not be read after
// that call.
void CheatPopup::HandleCommand(const std::string& command) {
  const engine::Ref<CheatPopup> self(this);
  const CheatOutcome outcome = CheatConsole::Handle(command, *this);
  // Running a command can take this popup away, for instance by restarting the level, so no member
  // is touched until the reference has been tested.
  if (!self) return;
  // A command that worked stays in the line, to be sent again; a wrong one is
  // cleared under its error.
  if (!outcome.error.empty()) {
    ShowError(outcome.error);
    Reset();
  }
  if (outcome.hide) Hide();
}

void CheatPopup::ShowError(const std::string& text) {
  engine::ui::Text* line = error.Get();
  if (!line) return;
  line->SetText(text);
  SetShown(&line->Owner(), true);
}

void CheatPopup::Hide() {
  if (auto* popup = Owner().Get<engine::Popup>()) popup->Hide();
}

// ---- what the commands act on ----------------------------------------------------------------

void CheatPopup::SetLevelIndex(int index) {
  if (UserProfile* profile = Profile(GetWorld())) profile->SetCurrentLevel(index);
}

bool CheatPopup::RestartLevel() {
  GameHud* flow = FindPort<GameHud>(game);
  // The result tells the console whether there was a game flow to restart.
  if (!flow) return false;
  flow->RestartLevel();
  return true;
}

bool CheatPopup::HasLevel() const { return FindPort<LevelHud>(level) != nullptr; }

void CheatPopup::Spawn(const std::string& heroId) {
  if (LevelHud* l = FindPort<LevelHud>(level)) l->AddHeroToGameboard(heroId, false);
}

void CheatPopup::ShowFPS(bool show) {
  if (auto* quality = Tervalo::GameFramework::GameQualityOptions::Instance(GetWorld())) quality->ShowFPS(show);
}

void CheatPopup::SetActiveEffect(bool active) {
  if (GameMaster* hub = Hub(GetWorld())) hub->SetActiveEffect(active);
}

void CheatPopup::Win() {
  // Winning is not part of `LevelHud`, so this looks for the separate `LevelActions` port; a level
  // without one ignores the command.
  if (LevelActions* actions = FindPort<LevelActions>(level)) actions->Win();
}

}  // namespace Quorbel
