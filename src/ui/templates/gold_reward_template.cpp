// The gold reward popups: a panel with a heap of coins, the amount, and the
// two ways to take it, the double one by a rewarded ad; a gold counter of the
// popup's own in the top right corner, where the coins land.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "ui/rewards/reward_popup.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/rewards_templates.h"
#include "ui/templates/screen_bands.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using namespace bands;

namespace {

// Positions below are measured from the panel's middle, y upwards, so they depend on this height:
// the edges lie at 560 and -560. The watch button ends at -220 - 100 = -320 and the collect button
// begins at -420 + 75 = -345, which leaves 25 units between them.
constexpr glm::vec2 kPanel{900, 1120};
constexpr float kCoinsY = 170;
constexpr float kAmountY = -60;
constexpr float kLineY = 370;
constexpr glm::vec2 kWatch{640, 200};
constexpr float kWatchY = -220;
constexpr glm::vec2 kCollect{440, 150};
constexpr float kCollectY = -420;

// Fills the popup for both builders below. The root must already carry an `engine::Popup`, which
// is used without a check, and the caller adds the view first, since its fields are filled in
// here.
void BuildGoldPopup(engine::GameObject& root, RewardPopup& view, const char* title, const char* line) {
  auto& popup = *root.Get<engine::Popup>();
  auto& panel = ui::AddPanel(root, {.size = kPanel, .title = title});
  popup.container = &panel;
  ui::AddLabel(panel,
               {.at = {0, kLineY}, .style = ui::text::kInkBody, .text = line, .size = {760, 120}, .name = "line"});
  ui::AddImage(panel, {.sprite = look::kGlow,
                       .at = {0, kCoinsY},
                       .size = glm::vec2(460),
                       .colour = {1, 0.92f, 0.5f, 0.8f},
                       .name = "glow"});
  for (int k = 0; k < 5; ++k) {
    // Coins stand 70 apart in x. For k = 0 to 4, y comes to 130, 190, 180, 190, 130: odd ones are
    // raised by 60, and the larger middle one by 50, as subtracting -50 adds it.
    const glm::vec2 at{(k - 2) * 70.0f, kCoinsY - 40 + (k % 2) * 60.0f - (k == 2 ? -50.0f : 0.0f)};
    ui::AddImage(panel, {.sprite = ui::skin::kCoin,
                         .at = at,
                         .size = glm::vec2(k == 2 ? 200 : 150),
                         .name = "coin" + std::to_string(k)});
  }
  view.goldNum =
      &ui::AddLabel(panel, {.at = {0, kAmountY}, .style = ui::text::kReward, .size = {760, 150}, .name = "amount"});

  auto& watch = ui::AddButton(panel, {.name = "watch", .at = {0, kWatchY}, .skin = ui::skin::kGreen, .size = kWatch});
  ui::AddImage(watch.Owner(),
               {.sprite = look::kVideo, .at = {-kWatch.x * 0.5f + 100, 12}, .size = glm::vec2(118), .name = "icon"});
  // The label is shifted right to clear the video icon: it spans -144 to 256, while the icon ends
  // at -220 + 59 = -161.
  view.goldNumX2 = &ui::AddLabel(
      watch.Owner(),
      {.at = {56, 12}, .style = {.size = 80, .wrap = false}, .size = {kWatch.x - 240, 120}, .name = "double"});
  // Both handlers copy this reference instead of holding `view` itself, so a click does nothing
  // once it yields null.
  const engine::Ref<RewardPopup> self(&view);
  watch.OnClick([self] {
    if (RewardPopup* p = self.Get()) p->OnClickClaimX2();
  });
  view.btnX2 = watch.Owner().Get<ui::RectTransform>();

  auto& collect = ui::AddButton(panel, {.name = "collect",
                                        .at = {0, kCollectY},
                                        .skin = ui::skin::kBlue,
                                        .text = "COLLECT",
                                        .size = kCollect,
                                        .style = {.size = 64, .wrap = false}});
  collect.OnClick([self] {
    if (RewardPopup* p = self.Get()) p->OnClickCollect();
  });
  view.btnCollect = collect.Owner().Get<ui::RectTransform>();

  // Built on the root, not the panel, so that it keeps to the screen's corner whatever the panel's
  // size.
  const GoldCounter counter = BuildGoldCounter(root, "coins", true);
  view.hudCoinIcon = counter.coin;
  view.hudCoins = counter.amount;
}

}  // namespace

// `OfflineGold` is passed on as a `RewardPopup`, so both popups share one set of fields and click
// handlers.
void BuildOfflineGoldPopup(engine::GameObject& root) {
  auto& view = root.Add<OfflineGold>();
  BuildGoldPopup(root, view, "WELCOME BACK!", "Your animals gathered gold while you were away!");
  if (auto* popup = root.Get<engine::Popup>()) popup->hideOnBack = false;  // the gold is taken by a button
}

void BuildBonusRewardPopup(engine::GameObject& root) {
  auto& view = root.Add<RewardPopup>();
  BuildGoldPopup(root, view, "BONUS REWARD", "Gold from the boss fight");
}

}  // namespace Quorbel::templates
