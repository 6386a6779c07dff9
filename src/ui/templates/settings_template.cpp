// The settings popup: a column of rows (an icon, a name, a switch) for music,
// sound effects, vibration and notifications; the graphics quality; the three
// links side by side; the version at the foot of the panel.
#include "ui/templates/settings_template.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/hud_kit.h"
#include "ui/settings/settings_view.h"
#include "ui/templates/look.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using Names = Tervalo::GameFramework::UI::UINameConstants;
using Tervalo::GameFramework::SoundNames;

namespace {

constexpr glm::vec2 kPanel{900, 1300};
constexpr float kFirstRowY = 380;
constexpr float kRowStep = 150;
constexpr glm::vec2 kRow{760, 132};
// Across a row the icon is centred at -330, the name covers -220 to 140 and the switch is centred
// at 270.
constexpr float kRowIconX = -kRow.x * 0.5f + 50;
constexpr float kRowNameX = -40;
constexpr float kRowSwitchX = kRow.x * 0.5f - 110;
// The 4 is the number of switch rows. They stand at 380, 230, 80 and -70, which puts the quality
// row at -230, the links at -420 and the version at -570, inside the panel's lower edge at -650. A
// fifth switch needs this number changed too.
constexpr float kQualityY = kFirstRowY - 4 * kRowStep - 10;
constexpr float kLinksY = kQualityY - 190;
constexpr glm::vec2 kLink{250, 132};
// Links 250 wide at this step leave gaps of 20 and take 790 of the panel's 900.
constexpr float kLinkStep = 270;
constexpr float kVersionY = -kPanel.y * 0.5f + 80;
constexpr glm::vec4 kRowBack{0.96f, 0.88f, 0.70f, 1};

const ui::TextStyle kRowName{.size = 54, .colour = ui::kInk, .outline = 0, .lip = 0, .align = {0, 0.5f}, .wrap = false};
const ui::TextStyle kLinkText{.size = 46, .wrap = false};
const ui::TextStyle kVersion{.size = 38, .colour = {0.45f, 0.38f, 0.55f, 1}, .outline = 0, .lip = 0, .wrap = false};

// Row 0 is the highest; row 2, for example, lies at 380 - 2 * 150 = 80. The holder's name gets
// "Row" added, so "musicRow" holds the switch "music". The switch is returned for the caller to
// store and wire.
ui::Toggle& AddSwitchRow(engine::GameObject& panel, int row, const char* name, const char* text,
                         std::string_view icon) {
  const float y = kFirstRowY - static_cast<float>(row) * kRowStep;
  auto& holder = ui::AddRect(panel, std::string(name) + "Row", {0, y}, kRow).Owner();
  // Slicing keeps the sprite's corners undistorted when it is stretched to the wide row.
  ui::AddImage(holder,
               {.sprite = ui::skin::kInset, .size = kRow, .colour = kRowBack, .name = "back", .preserveAspect = false})
      .type = ui::Image::Type::Sliced;
  // A row without an icon keeps its name and switch in the usual columns.
  if (!icon.empty())
    ui::AddImage(holder, {.sprite = icon, .at = {kRowIconX, 0}, .size = glm::vec2(76), .name = "icon"});
  ui::AddLabel(holder, {.at = {kRowNameX, 0}, .style = kRowName, .text = text, .size = {360, 90}, .name = "name"});
  return ui::AddToggle(holder, {.name = name, .at = {kRowSwitchX, 0}});
}

}  // namespace

// The root must already carry its Popup, which is used without a check; the SettingsView is added
// here.
void BuildSettingsPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  auto& view = root.Add<SettingsView>();
  engine::GameObject& panel = ui::AddPanel(root, {.size = kPanel, .title = "SETTINGS"});
  popup.container = &panel;
  // The handler holds a Ref and not a bare pointer, so a press after the popup is gone does
  // nothing.
  ui::AddCloseButton(panel).OnClick([shown = engine::Ref<engine::Popup>(&popup)] {
    engine::Popup* p = shown.Get();
    if (!p) return;
    PlaySfx(p->GetWorld(), SoundNames::SFX_BUTTON_CLICK);
    p->Hide();
  });

  // Ties each switch to the view's field that stores it and the method that answers it, so one
  // loop can wire all the rows.
  struct Row {
    const char* name;
    const char* text;
    std::string_view icon;
    engine::Ref<ui::Toggle>* field;
    void (SettingsView::*handler)();
  };
  // The order here is the order on the panel, from the top down.
  const Row rows[] = {
      {"music", "MUSIC", "ui/icon_music", &view.btnMusic, &SettingsView::OnClick_ButtonMusic},
      {"sfx", "SOUND", "ui/icon_sound", &view.btnSfx, &SettingsView::OnClick_ButtonSfx},
      {"vibrate", "VIBRATION", "ui/icon_vibrate", &view.btnVibrate, &SettingsView::OnClick_ButtonVibrate},
      {"notify", "REMINDERS", "ui/icon_bell", &view.btnNoti, &SettingsView::OnClick_ButtonNoti},
  };
  // The count must match the table and the 4 in kQualityY.
  for (int i = 0; i < 4; ++i) {
    ui::Toggle& toggle = AddSwitchRow(panel, i, rows[i].name, rows[i].text, rows[i].icon);
    *rows[i].field = &toggle;
    const engine::Ref<SettingsView> self(&view);
    // The table ends with this function, so the callback keeps its own copy of the method pointer.
    auto handler = rows[i].handler;
    // The switch's new value is dropped, because the view's handlers take no argument.
    toggle.onValueChanged.Subscribe(view, [self, handler](bool) {
      if (SettingsView* v = self.Get()) (v->*handler)();
    });
  }

  auto& graphics = ui::AddRect(panel, "graphics", {0, kQualityY}, kRow).Owner();
  ui::AddImage(graphics,
               {.sprite = ui::skin::kInset, .size = kRow, .colour = kRowBack, .name = "back", .preserveAspect = false})
      .type = ui::Image::Type::Sliced;
  // The name covers -380 to -80 and the dropdown starts at -70, so there is little room for a
  // longer word.
  ui::AddLabel(
      graphics,
      {.at = {-kRow.x * 0.5f + 150, 0}, .style = kRowName, .text = "GRAPHICS", .size = {300, 90}, .name = "name"});
  // The choice reaches the view as a number, so the order of the options carries meaning; a new
  // one in the middle would shift those after it.
  auto& quality = ui::AddDropdown(graphics, {.name = "quality",
                                             .at = {kRow.x * 0.5f - 230, 0},
                                             .options = {"LOW", "MEDIUM", "HIGH", "VERY HIGH", "ULTRA", "MAXIMUM"},
                                             .size = {440, 132}});
  quality.onValueChanged.Subscribe(view, [self = engine::Ref<SettingsView>(&view)](int option) {
    if (SettingsView* v = self.Get()) v->OnGraphicsChanged(option);
  });
  view.graphicsGroup = &graphics;
  view.qualityDropDown = &quality;

  const struct {
    const char* name;
    const char* text;
    void (SettingsView::*handler)();
  } links[] = {{"rate", "RATE US", &SettingsView::OnClick_ButtonRate},
               {"privacy", "PRIVACY", &SettingsView::OnClick_PrivacyButton},
               {"terms", "TERMS", &SettingsView::OnClick_TermsButton}};
  for (int i = 0; i < 3; ++i) {
    // Subtracting 1 centres the three links, at -270, 0 and 270.
    auto& link = ui::AddButton(panel, {.name = links[i].name,
                                       .at = {static_cast<float>(i - 1) * kLinkStep, kLinksY},
                                       .skin = ui::skin::kBlue,
                                       .text = links[i].text,
                                       .size = kLink,
                                       .style = kLinkText});
    link.OnClick(view, links[i].handler);
  }
  // Built without text; the view fills it through this field.
  view.version = &ui::AddLabel(panel, {.at = {0, kVersionY}, .style = kVersion, .size = {700, 60}, .name = "version"});
}

// Must be the name that callers open the popup by; the main view asks for "Settings".
void RegisterSettingsPopup(engine::ViewManager& views) {
  views.RegisterPopup(std::string(Names::PopupSettings), BuildSettingsPopup);
}

}  // namespace Quorbel::templates
