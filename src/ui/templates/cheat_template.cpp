// The cheat console: the command line with its button, the error line under
// it, the commands it knows as a reminder, and the switch for the whole UI.
#include "ui/templates/cheat_template.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/cheats/cheat_popup.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using Names = Tervalo::GameFramework::UI::UINameConstants;

namespace {

// Positions count from the panel's centre with y upwards, so its edges lie at 470 above and below.
// The rows are fitted by hand: the input, 132 high at 230, ends at 164, and the error line, 70
// high at 120, starts at 155. A change to one height or y needs its neighbours checked.
constexpr glm::vec2 kPanel{900, 940};
constexpr float kInputY = 230;
constexpr float kErrorY = 120;
constexpr float kHelpY = 0;
constexpr float kUiRowY = -150;
constexpr float kSubmitY = -320;

const ui::TextStyle kError{.size = 48, .colour = {1.0f, 0.42f, 0.38f, 1}, .wrap = false};
const ui::TextStyle kHelp{.size = 38, .colour = {0.45f, 0.38f, 0.55f, 1}, .outline = 0, .lip = 0};
const ui::TextStyle kRowName{.size = 54, .colour = ui::kInk, .outline = 0, .lip = 0, .wrap = false};

}  // namespace

// The root must already carry its `Popup`, since the pointer is dereferenced without a test. The
// `CheatPopup` is added before the widgets because their callbacks and its own fields are wired to
// each other as they are made.
void BuildCheatPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  auto& console = root.Add<CheatPopup>();
  engine::GameObject& panel = ui::AddPanel(root, {.size = kPanel, .title = "CONSOLE"});
  popup.container = &panel;
  // The handler keeps a `Ref` and looks the popup up at each click, so a click after it is gone
  // does nothing.
  ui::AddCloseButton(panel).OnClick([shown = engine::Ref<engine::Popup>(&popup)] {
    if (engine::Popup* p = shown.Get()) p->Hide();
  });
  const engine::Ref<CheatPopup> self(&console);

  auto& input = ui::AddTextField(
      panel, {.name = "input", .at = {0, kInputY}, .placeholder = "type a command", .size = {720, 132}});
  input.onEndEdit.Subscribe(console, [self](const std::string& text) {
    if (CheatPopup* c = self.Get()) c->OnTextFieldEnd(text);
  });
  console.inputField = &input;

  auto& error = ui::AddLabel(panel, {.at = {0, kErrorY}, .style = kError, .size = {720, 70}, .name = "error"});
  // The label is made without text and starts hidden; the console gets a pointer to it below.
  error.Owner().SetActive(false);
  console.error = &error;
  ui::AddLabel(panel, {.at = {0, kHelpY},
                       .style = kHelp,
                       .text = "goto N     spawn ID     win\nfps on/off     effect on/off",
                       .size = {720, 110},
                       .name = "help"});

  ui::AddLabel(panel,
               {.at = {-140, kUiRowY}, .style = kRowName, .text = "SHOW UI", .size = {360, 90}, .name = "uiName"});
  auto& toggle = ui::AddToggle(panel, {.name = "ui", .at = {200, kUiRowY}, .on = true});
  // Subscribed after the toggle is built as on, so that starting value does not reach `ToggleUI`
  // through this handler.
  toggle.onValueChanged.Subscribe(console, [self](bool on) {
    if (CheatPopup* c = self.Get()) c->ToggleUI(on);
  });
  console.enableUI = &toggle;

  auto& submit = ui::AddButton(
      panel, {.name = "submit", .at = {0, kSubmitY}, .skin = ui::skin::kGreen, .text = "RUN", .size = {380, 160}});
  submit.OnClick(console, &CheatPopup::OnSubmitButtonPressed);
  console.submitBtn = &submit;
}

// The builder is passed as a function, not called here.
void RegisterCheatPopup(engine::ViewManager& views) { views.RegisterPopup(std::string(Names::Cheat), BuildCheatPopup); }

}  // namespace Quorbel::templates
