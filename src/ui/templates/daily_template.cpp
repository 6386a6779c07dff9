// The daily reward: a panel with six day cells in a grid and the seventh, the
// week's big chest, across the bottom; the countdown stands in the next day's
// cell. The HUD's button is a round chest with a badge.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/rewards/daily_reward_ui.h"
#include "ui/rewards/reward_portraits.h"
#include "ui/templates/look.h"
#include "ui/templates/rewards_templates.h"

namespace Quorbel::templates {

namespace ui = engine::ui;

namespace {

constexpr glm::vec2 kPanel{940, 1260};
constexpr glm::vec2 kCell{270, 310};
constexpr glm::vec2 kWeekCell{834, 260};
constexpr float kColumnStep = 282;
constexpr float kFirstRowY = 300;
constexpr float kRowStep = 326;
constexpr float kWeekY = -368;
constexpr float kChest = 190;
constexpr float kWeekChest = 260;
constexpr glm::vec4 kAvailableGlow{1.0f, 0.92f, 0.45f, 0.9f};
// A cell's words: a day's stand this far inside its top and bottom edges; the
// week's stand right of its chest, the day's name above the middle and the
// claim or the countdown below it.
constexpr float kWordsInset = 46;
constexpr glm::vec2 kWordsLine{30, 60};  // less than the cell's width, and a line's height
constexpr float kWeekNameY = 50;
constexpr float kWeekLowerY = -40;
constexpr float kWeekWords = 56;  // their size on the week's cell

RewardItem& AddCell(engine::GameObject& parent, int day, glm::vec2 at, glm::vec2 size, float chest, bool week) {
  auto& button =
      ui::AddButton(parent, {.name = "day:" + std::to_string(day), .at = at, .skin = ui::skin::kBlue, .size = size});
  auto& cell = button.Owner();
  auto& item = cell.Add<RewardItem>();
  item.uiButton = &button;
  button.greyWhenDisabled = false;  // each state draws its own look
  item.face = cell.Get<ui::Image>();
  button.OnClick(item, &RewardItem::OnClaimButtonPressed);

  // The week's cell has its chest on the left and its words on the right: the
  // glow lights the chest, and the claim stands under the day's name.
  const float chestX = week ? -size.x * 0.22f : 0;
  const float wordsX = week ? size.x * 0.18f : 0;
  auto& glowObject = ui::AddImage(cell, {.sprite = look::kGlow,
                                         .at = {chestX, 0},
                                         .size = week ? glm::vec2(chest * 1.6f) : size * 1.25f,
                                         .colour = kAvailableGlow,
                                         .name = "glow"})
                         .Owner();
  item.rewardAvailable = &ui::AddRect(cell, "available", {0, 0}, size).Owner();
  glowObject.SetParent(item.rewardAvailable.Get());
  const glm::vec2 nameAt = week ? glm::vec2{wordsX, kWeekNameY} : glm::vec2{0, size.y * 0.5f - kWordsInset};
  const glm::vec2 lowerAt = week ? glm::vec2{wordsX, kWeekLowerY} : glm::vec2{0, -size.y * 0.5f + kWordsInset};
  const glm::vec2 wordsBox{week ? size.x * 0.5f : size.x - kWordsLine.x, kWordsLine.y};
  auto& claimLabel =
      ui::AddLabel(*item.rewardAvailable,
                   {.at = lowerAt, .style = look::Caption(), .text = "CLAIM!", .size = wordsBox, .name = "claim"});
  claimLabel.style.colour = {1, 0.95f, 0.55f, 1};
  if (week) claimLabel.style.size = kWeekWords;

  item.chestImage = &ui::AddImage(
      cell, {.sprite = ui::skin::kChest, .at = {chestX, week ? 0 : 6}, .size = glm::vec2(chest), .name = "chest"});
  item.dayText = &ui::AddLabel(cell, {.at = nameAt, .style = look::Caption(), .size = wordsBox, .name = "day"});
  if (week) item.dayText->style.size = kWeekWords;

  item.rewardClaimed = &ui::AddRect(cell, "claimed", {0, 0}, size).Owner();
  ui::AddImage(*item.rewardClaimed,
               {.sprite = ui::skin::kCheck, .at = {chestX, 0}, .size = glm::vec2(chest * 0.7f), .name = "check"});
  item.rewardUnavailable = &ui::AddRect(cell, "later", {0, 0}, size).Owner();
  item.nextReward = &ui::AddRect(cell, "next", {0, 0}, size).Owner();
  item.remainingTimeTransf = &ui::AddRect(*item.nextReward, "countdown", lowerAt, {size.x - 20, kWordsLine.y}).Owner();
  item.rewardClaimed->SetActive(false);
  item.rewardAvailable->SetActive(false);
  item.nextReward->SetActive(false);
  return item;
}

}  // namespace

void BuildDailyRewardPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  auto& view = root.Add<DailyRewardUI>();
  auto& panel = ui::AddPanel(root, {.size = kPanel, .title = "DAILY REWARD"});
  popup.container = &panel;
  for (int day = 1; day <= 6; ++day) {
    const int column = (day - 1) % 3, row = (day - 1) / 3;
    view.rewardItems.emplace_back(
        &AddCell(panel, day, {(column - 1) * kColumnStep, kFirstRowY - row * kRowStep}, kCell, kChest, false));
  }
  view.rewardItems.emplace_back(&AddCell(panel, 7, {0, kWeekY}, kWeekCell, kWeekChest, true));
  view.nextRewardTime = &ui::AddLabel(panel, {.style = look::Caption(), .size = {250, 60}, .name = "countdown"});
  view.nextRewardTime->style.colour = {0.75f, 0.95f, 1.0f, 1};
  view.nextRewardTime->Owner().SetActive(false);

  ui::AddCloseButton(panel).OnClick(view, &DailyRewardUI::OnPressedBtnSkip);
  auto& cheat = ui::AddRect(panel, "cheat", {0, -kPanel.y * 0.5f - 40}, {400, 140}).Owner();
  ui::AddButton(cheat, {.name = "add-day", .skin = ui::skin::kPurple, .text = "+1 DAY", .size = {360, 132}})
      .OnClick(view, &DailyRewardUI::OnAdd1Day);
  cheat.SetActive(false);
  view.CheatGroup = &cheat;
}

void BuildDailyButton(engine::GameObject& slot) {
  auto& button = ui::AddButton(
      slot,
      {.name = "daily", .skin = ui::skin::kOrange, .icon = ui::skin::kChest, .size = glm::vec2(ui::kMinTouch + 8)});
  auto& daily = button.Owner().Add<BtnDailyReward>();
  button.OnClick(daily, &BtnDailyReward::OnPressedButton);
  auto& badge = ui::AddImage(button.Owner(),
                             {.sprite = ui::skin::kRoundRed, .at = {52, 52}, .size = glm::vec2(46), .name = "badge"});
  ui::AddLabel(badge.Owner(), {.style = look::BadgeNumber(34), .text = "!", .size = glm::vec2(46), .name = "mark"});
  badge.Owner().SetActive(false);
  daily.notificationIcon = &badge.Owner();
  button.Owner().SetActive(false);
}

void RegisterRewardPopups(engine::ViewManager& views) {
  using Names = Tervalo::GameFramework::UI::UINameConstants;
  if (views.HasPopup(Names::DailyReward)) return;
  WarmRewardPortraits(views.GetWorld());
  views.RegisterPopup(std::string(Names::DailyReward), BuildDailyRewardPopup);
  views.RegisterPopup(std::string(Names::OpenReward), BuildChestPopup);
  views.RegisterPopup(std::string(Names::PopupOfflineGold), BuildOfflineGoldPopup);
  if (!views.HasPopup(Names::BonusReward)) views.RegisterPopup(std::string(Names::BonusReward), BuildBonusRewardPopup);
}

}  // namespace Quorbel::templates
