// The main game view: the level label and progress bar at the top middle, the
// gold counter at the top right, a column of round buttons down each side of
// the top band (settings and cards on the left; the daily
// reward and the bonus level on the right), the cheat console's button beside
// the settings button, and the holder of the level's HUD over all of it.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "ui/bars/cash_hud.h"
#include "ui/bonus/bonus_templates.h"
#include "ui/hud/hud_motion.h"
#include "ui/templates/cards_templates.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/screen_bands.h"
#include "ui/views/main_game_view.h"
#include "ui/views/progress_bar.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using namespace bands;

namespace {

constexpr glm::vec2 kLevelLabel{480, kLevelHeight};
constexpr glm::vec2 kProgressBar{460, 90};
constexpr float kProgressGap = 22;

ui::Button& RoundButton(engine::GameObject& parent, const char* name, ui::skin::ButtonSkin skin, std::string_view icon,
                        glm::vec2 at, glm::vec2 anchor) {
  auto& button = ui::AddButton(
      parent, {.name = name, .at = at, .skin = skin, .icon = icon, .size = glm::vec2(kRoundButton), .anchor = anchor});
  button.Owner().Add<PopIn>();
  return button;
}

void BuildProgress(engine::GameObject& group, MainGameView& view) {
  auto& barObject = ui::AddRect(group, "progress", {0, -kProgressTop}, kProgressBar, {0.5f, 1}).Owner();
  // A track behind the icons, so that the run reads as one road to the boss.
  ui::AddImage(barObject, {.sprite = look::kBarBack,
                           .size = {kProgressBar.x - 60, 30},
                           .colour = look::kTrack,
                           .name = "track",
                           .preserveAspect = false});
  auto& bar = barObject.Add<ProgressBarIcon>();
  auto& icons = ui::AddRect(barObject, "icons", {0, 0}, kProgressBar).Owner();
  auto& row = icons.Add<ui::RowLayout>();
  row.spacing = kProgressGap;
  bar.contentTransf = &icons;
  bar.iconTemplate = {"icon", BuildProgressIcon};
  view.progressBar = &bar;
}

void BuildGold(engine::GameObject& root) {
  const GoldCounter counter = BuildGoldCounter(root, "amount", false);
  counter.object->Add<CashHUD>().amount = counter.amount;
}

}  // namespace

void BuildMainGameView(engine::GameObject& root) {
  root.Add<ui::RectTransform>().Stretch();
  auto& view = root.Add<MainGameView>();

  // The level and the road to its boss.
  auto& levelGroup = ui::AddRect(root, "levelGroup", {0, 0}, {0, 0}).Stretch().Owner();
  view.level = &ui::AddLabel(
      levelGroup,
      {.at = {0, -kLevelTop}, .style = look::LevelTitle(), .size = kLevelLabel, .name = "level", .anchor = {0.5f, 1}});
  BuildProgress(levelGroup, view);
  view.levelGroup = &levelGroup;

  BuildGold(root);

  // The left column.
  auto& settings = RoundButton(root, "settings", ui::skin::kBlue, ui::skin::kGear, {kEdge, -kEdge}, {0, 1});
  settings.OnClick(view, &MainGameView::OnSettingButtonPressed);
  view.settingBtn = &settings.Owner();
  settings.Owner().SetActive(false);
  auto& cards = RoundButton(root, "collection", ui::skin::kPurple, ui::skin::kCards, {kEdge, -kFirstColumnTop}, {0, 1});
  cards.OnClick(view, &MainGameView::OnCardCollectionButtonPressed);
  view.btnCollection = &cards.Owner();
  AddNewCardBadge(cards.Owner());
  cards.Owner().SetActive(false);

  // The right column, under the gold and the daily-reward slot of the HUD: the bonus level.
  auto& right = ui::AddRect(root, "bottomRight", {-kEdge, -kSecondColumnTop}, glm::vec2(kRoundButton), {1, 1}).Owner();
  auto& bonusGroup = ui::AddRect(right, "bonusGroup", {0, 0}, {0, 0}).Stretch().Owner();
  auto& bonus = ui::AddButton(
      bonusGroup, {.name = "bonus", .skin = ui::skin::kRed, .icon = look::kSkull, .size = glm::vec2(kRoundButton)});
  bonus.OnClick(view, &MainGameView::TriggerBonusLevel);
  bonus.Owner().Add<PopIn>();
  AddBonusGroup(bonusGroup, bonus.Owner());
  view.bonusGroup = &bonusGroup;
  bonusGroup.SetActive(false);
  view.bottomRight = &right;
  right.SetActive(false);
  // The cheat console, only while the cheat mode is on: in the top band beside the settings
  // button, left of the level's title and above the road to its boss, clear of the board.
  auto& cheat =
      ui::AddButton(root, {.name = "cheat",
                           .at = {kEdge + kRoundButton + kColumnGap, -kEdge - (kRoundButton - kCheatButton.y) * 0.5f},
                           .skin = ui::skin::kGrey,
                           .icon = look::kWrench,
                           .size = kCheatButton,
                           .anchor = {0, 1}});
  cheat.OnClick(view, &MainGameView::OnCheatButtonPressed);
  cheat.Owner().Add<PopIn>();
  view.cheatBtn = &cheat.Owner();
  cheat.Owner().SetActive(false);

  // Where the audio-logo ad shows its mark: the left column, under the buttons.
  view.audioAdAnchor = &ui::AddRect(root, "audioAd", {kEdge, -kSecondColumnTop}, glm::vec2(kRoundButton), {0, 1});

  view.inGameHUD = &ui::AddRect(root, "hud", {0, 0}, {0, 0}).Stretch().Owner();
}

}  // namespace Quorbel::templates
