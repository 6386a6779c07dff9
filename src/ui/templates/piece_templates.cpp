// The small pieces that the HUD and the views make on demand: hero bars, gold
// labels, shop buttons, storage slots and progress icons; and the gold counter
// of the top band.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "ui/bars/gold_bar.h"
#include "ui/bars/hp_bar.h"
#include "ui/hud/hud_motion.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/hud/storage_item.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/screen_bands.h"
#include "ui/views/progress_bar.h"

namespace Quorbel::templates {

namespace ui = engine::ui;

namespace {

// ---- hero bars ----
constexpr glm::vec2 kHpBarSize{128, 30};
// Taken off the width at both ends, the height staying whole: a hero's fill is 128 - 10 = 118
// wide, the boss's 630 and the skill's 430.
constexpr float kHpFillInset = 5;
constexpr glm::vec2 kBadgeSize{70, 70};
constexpr float kBadgeNumber = 44;
constexpr glm::vec2 kUnitIcon{40, 40};
// With the badge's edge at 35, the 40-wide icon spans 14 to 54 and so sticks out 19 units to the
// right.
constexpr glm::vec2 kUnitIconAt{34, 26};  // on the badge's upper right
constexpr glm::vec2 kBossBarSize{640, 64};
constexpr float kBossNameSize = 44;
constexpr float kBossSkull = 96;
constexpr float kBossGap = 6;
constexpr glm::vec2 kSkillBarSize{440, 26};

// ---- gold label ----
constexpr glm::vec2 kGoldLabel{260, 80};
constexpr float kGoldLabelSize = 44;  // small enough that a few heroes' labels side by side stay apart

// ---- buy button ----
constexpr float kBuyIcon = 128;
constexpr float kBuyIconRise = 34;  // the icon's centre above the button's
// The icon spans -30 to 98 and the price box -95 to -21, both inside the button's half height of
// 118. Moving either one shifts this balance.
constexpr float kPriceDrop = 58;    // the price's centre below it
constexpr glm::vec2 kPriceBox{250, 74};
constexpr float kVideoIcon = 84;
constexpr float kRing = 150;

// ---- storage slot ----
constexpr float kSlotAvatar = 132;
constexpr float kSlotNumber = 64;
constexpr float kSlotIcon = 96;

// ---- progress icon ----
constexpr float kDot = 58;
constexpr float kBossIcon = 92;
constexpr float kChestIcon = 80;

}  // namespace

// Both sides share this layout and differ only in the fill's colour. The piece has two faces, the
// badge and the fight bar; it starts with the badge showing and the bar hidden, and `HPBar` gets
// pointers to both.
void BuildHpBar(engine::GameObject& root, bool isEnemy) {
  root.Add<ui::RectTransform>().SetSize(kBadgeSize);
  auto& bar = root.Add<HPBar>();
  root.Add<ui::Canvas>();  // sorts on its own only while the tutorial lights its hero

  // The fight face: a dark well with the health fill, pivoted at its left.
  auto& barObject = ui::AddRect(root, "bar", {0, 0}, kHpBarSize).Owner();
  ui::AddImage(barObject, {.sprite = look::kBarBack, .size = kHpBarSize, .name = "back", .preserveAspect = false});
  auto& fill = ui::AddImage(barObject, {.sprite = look::kBarFill,
                                        .size = kHpBarSize,
                                        .colour = isEnemy ? look::kEnemyHealth : look::kOurHealth,
                                        .name = "fill",
                                        .preserveAspect = false});
  // A filled image is cut off by its fill amount, so the bar shortens without its rectangle being
  // resized.
  fill.type = ui::Image::Type::Filled;
  fill.fill = ui::Image::Fill::Horizontal;
  fill.Get<ui::RectTransform>()->sizeDelta = kHpBarSize - glm::vec2(2 * kHpFillInset, 0);
  bar.barObject = &barObject;
  bar.hpBar = &fill;
  barObject.SetActive(false);

  // The badge: the rank's number on a face of the group, with its unit icon.
  auto& badge = ui::AddRect(root, "badge", {0, 0}, kBadgeSize).Owner();
  // The face and the unit icon get no sprite here, because they depend on the hero; `HPBar` holds
  // the pointers to them.
  auto& face = ui::AddImage(badge, {.size = kBadgeSize, .name = "face"});
  auto& number = ui::AddLabel(badge, {.style = look::BadgeNumber(kBadgeNumber), .size = kBadgeSize, .name = "level"});
  auto& unit = ui::AddRect(badge, "unit", kUnitIconAt, kUnitIcon).Owner();
  auto& icon = ui::AddImage(unit, {.size = kUnitIcon, .name = "icon"});
  bar.levelGroup = &badge;
  bar.levelBG = &face;
  bar.level = &number;
  bar.unitGroup = &unit;
  bar.unitIcon = &icon;
  unit.SetActive(false);
}

void BuildBossHpBar(engine::GameObject& root) {
  // The health bar with the boss's name on it, the skull at its left end, the skill's charge under it.
  root.Add<ui::RectTransform>().SetSize({kBossBarSize.x, kBossBarSize.y + kSkillBarSize.y + kBossGap});
  auto& bar = root.Add<BossHPBar>();
  // Lifts the health bar so that both bars together fill the root's 96 units of height. The offset
  // is (26 + 6) / 2 = 16, so the health bar spans -16 to 48, and the skill bar under it spans -48
  // to -22, with the gap of 6 between them.
  const float barY = (kSkillBarSize.y + kBossGap) * 0.5f;
  auto& barObject = ui::AddRect(root, "bar", {0, barY}, kBossBarSize).Owner();
  ui::AddImage(barObject, {.sprite = look::kBarBack, .size = kBossBarSize, .name = "back", .preserveAspect = false});
  auto& fill = ui::AddImage(barObject, {.sprite = look::kBarFill,
                                        .size = kBossBarSize - glm::vec2(2 * kHpFillInset, 0),
                                        .colour = look::kEnemyHealth,
                                        .name = "fill",
                                        .preserveAspect = false});
  // The fill direction is left at the image's default, here and for the skill's charge.
  fill.type = ui::Image::Type::Filled;
  bar.hpBar = &fill;
  bar.barObject = &barObject;
  // Moved right and narrowed to clear the skull: the name's box begins at 24 - 252 = -228, the
  // skull ends at -310 + 48 = -262.
  bar.Name = &ui::AddLabel(barObject, {.at = {kBossSkull * 0.25f, 0},
                                       .style = look::BossName(kBossNameSize),
                                       .size = {kBossBarSize.x - kBossSkull - 40, kBossBarSize.y},
                                       .name = "name"});
  ui::AddImage(
      barObject,
      {.sprite = look::kSkull, .at = {-kBossBarSize.x * 0.5f + 10, 4}, .size = glm::vec2(kBossSkull), .name = "skull"});

  // Under the health bar and hidden with it, so that an empty charge bar does not float over the boss before the fight.
  auto& skill = ui::AddRect(barObject, "skill",
                            {kBossSkull * 0.25f, -(kBossBarSize.y + kSkillBarSize.y) * 0.5f - kBossGap}, kSkillBarSize)
                    .Owner();
  ui::AddImage(skill, {.sprite = look::kBarBack, .size = kSkillBarSize, .name = "back", .preserveAspect = false});
  auto& charge = ui::AddImage(skill, {.sprite = look::kBarFill,
                                      .size = kSkillBarSize - glm::vec2(2 * kHpFillInset, 0),
                                      .colour = look::kSkillCharge,
                                      .name = "fill",
                                      .preserveAspect = false});
  charge.type = ui::Image::Type::Filled;
  // Starts empty, so that no charge shows before the first value is set.
  charge.fillAmount = 0;
  bar.skillGroup = &skill;
  bar.skillBar = &charge;
  skill.SetActive(false);
}

// The moving part is a child of its own, so the root can be placed over a hero without disturbing
// it. `GoldBar` and `GoldText` point at each other, and both links are made here.
void BuildGoldLabel(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize(kGoldLabel);
  auto& label = root.Add<GoldBar>();
  auto& rise = ui::AddRect(root, "rise", {0, 0}, kGoldLabel).Owner();
  // Lets touches pass through the label to whatever lies beneath it.
  rise.Add<ui::CanvasGroup>().blocksRaycasts = false;
  auto& text = rise.Add<GoldText>();
  text.goldBar = &label;
  auto& amount = ui::AddLabel(rise, {.style = look::GoldPop(kGoldLabelSize), .size = kGoldLabel, .name = "amount"});
  label.goldText = &amount;
  label.anim = &text;
}

void BuildPurchaseButton(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize(look::kBuyButton);
  auto& face = root.Add<ui::Image>();
  // The last entry of the table is the face for any other group, so the button has a valid picture
  // before a hero is set. The index must follow if the table grows.
  face.SetSprite(look::kBuyFaces[2].second);
  face.minHitSize = glm::vec2(ui::kMinTouch);
  auto& button = root.Add<ui::Button>();
  auto& buy = root.Add<PurchaseHeroButton>();
  buy.buttonBG = &face;
  // Copies the table into strings that the button owns, in the same order, which keeps the
  // empty-named fallback last.
  for (const auto& [group, sprite] : look::kBuyFaces)
    buy.groupFaces.emplace_back(std::string(group), std::string(sprite));
  button.OnClick(buy, &PurchaseHeroButton::OnClickBtnBooster);
  root.Add<PopIn>();

  buy.icon = &ui::AddImage(root, {.at = {0, kBuyIconRise}, .size = glm::vec2(kBuyIcon), .name = "icon"});
  auto& price = ui::AddRect(root, "price", {0, -kPriceDrop}, kPriceBox).Owner();
  buy.cost = &ui::AddLabel(price, {.style = look::Price(), .size = kPriceBox, .name = "cost"});
  buy.costGroup = &price;

  // Takes the same place as the price, so only one of the two should be active at a time; the
  // price is the one showing at first.
  auto& video = ui::AddRect(root, "video", {0, -kPriceDrop}, kPriceBox).Owner();
  auto& videoFace =
      ui::AddImage(video, {.sprite = look::kVideo, .at = {-48, 0}, .size = glm::vec2(kVideoIcon), .name = "ad"});
  buy.videoBg = &videoFace;
  ui::AddLabel(video, {.at = {46, 0}, .style = look::Price(), .text = "x2", .size = {110, kPriceBox.y}, .name = "two"});
  buy.videoGroup = &video;
  video.SetActive(false);

  // The delay ring over the icon: a dark disc that sweeps away as the delay runs out.
  auto& ring = ui::AddRect(root, "delay", {0, kBuyIconRise}, glm::vec2(kRing)).Owner();
  auto& sweep = ui::AddImage(
      ring, {.sprite = look::kDisc, .size = glm::vec2(kRing), .colour = look::kDelayShade, .name = "ring"});
  // The disc is 150 wide against the icon's 128, so the shade reaches 11 units past the icon all
  // round. Its radial fill makes the sweep.
  sweep.type = ui::Image::Type::Filled;
  sweep.fill = ui::Image::Fill::Radial360;
  buy.progressionGroup = &ring;
  buy.progression = &sweep;
  ring.SetActive(false);

  // The hand points at the icon's lower right.
  buy.handAnchor = &ui::AddRect(root, "hand", {40, kBuyIconRise - 30}, glm::vec2(10));
}

// A slot has two faces of the same size, laid one over the other, and starts with the empty one
// showing. The well behind them sits on the root and so stays visible in either state.
void BuildStorageSlot(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize(look::kSlot);
  auto& well = root.Add<ui::Image>();
  well.SetSprite(look::kSlotFace);
  well.minHitSize = glm::vec2(ui::kMinTouch);
  auto& slot = root.Add<StorageItem>();

  auto& empty = ui::AddRect(root, "empty", {0, 0}, look::kSlot).Owner();
  slot.slotNumber =
      &ui::AddLabel(empty, {.style = look::SlotNumber(kSlotNumber), .size = look::kSlot, .name = "number"});
  slot.emptyGroup = &empty;

  auto& occupied = ui::AddRect(root, "hero", {0, 0}, look::kSlot).Owner();
  // The avatar and the fallback pair (group icon and rank) are both built active and overlap.
  // Choosing between them is left to `StorageItem`, which holds all three pointers.
  slot.avatar = &ui::AddImage(occupied, {.size = glm::vec2(kSlotAvatar), .name = "avatar"});
  slot.fallbackIcon = &ui::AddImage(occupied, {.at = {0, 8}, .size = glm::vec2(kSlotIcon), .name = "group"});
  slot.fallbackRank =
      &ui::AddLabel(occupied, {.at = {42, -44}, .style = look::BadgeNumber(52), .size = {70, 70}, .name = "rank"});
  slot.occupiedGroup = &occupied;
  occupied.SetActive(false);
}

// Builds all three forms in one place, so that an icon can change kind by switching objects
// instead of being rebuilt.
void BuildProgressIcon(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize(look::kProgressIcon);
  auto& icon = root.Add<PGBIcon>();
  // Makes one form from two equal pictures, the lit one added second so that it covers the unlit
  // one. The last two parameters are references to the icon's own fields, which are filled in
  // directly.
  auto form = [&](const char* name, std::string_view sprite, float side, glm::vec4 off, glm::vec4 on,
                  engine::Ref<engine::GameObject>& group, engine::Ref<engine::GameObject>& lit) {
    auto& o = ui::AddRect(root, name, {0, 0}, glm::vec2(side)).Owner();
    ui::AddImage(o, {.sprite = sprite, .size = glm::vec2(side), .colour = off, .name = "off"});
    lit = &ui::AddImage(o, {.sprite = sprite, .size = glm::vec2(side), .colour = on, .name = "on"}).Owner();
    group = &o;
  };
  form("normal", look::kDotSprite, kDot, look::kDotOff, look::kDotOn, icon.normal, icon.imgNormalOn);
  // A tint of 1 leaves the skull in its own colours when lit; the chest does the same.
  form("boss", look::kSkull, kBossIcon, look::kBossOff, glm::vec4(1.0f), icon.boss, icon.imgBossOn);
  form("chest", ui::skin::kChest, kChestIcon, look::kBossOff, glm::vec4(1.0f), icon.chest, icon.imgChestOn);
  icon.boss->SetActive(false);
  icon.chest->SetActive(false);
  // Comes last because the calls above fill the icon's six references, and a reset before them
  // would find none set.
  icon.ResetIcon();
}

// The caller's root must be the area whose top right corner the counter should keep to.
// `amountName` is copied into the label's name, so the view needs no lasting string.
GoldCounter BuildGoldCounter(engine::GameObject& root, std::string_view amountName, bool solid) {
  using namespace bands;
  // The coin's centre lies this far inside the pill's left end. At 0.42 of its width, a coin 100
  // wide would stand 42 in and stick out by 8. The amount moves right by the same distance.
  constexpr float kCoinShift = kGoldCoin * 0.42f;  // the coin sits over the pill's left end, the amount right of middle
  constexpr glm::vec2 kAmount{170, 90};
  auto& counter = ui::AddRect(root, "goldCounter", {-kEdge, -kEdge - 8}, kGoldCounter, {1, 1}).Owner();
  ui::AddImage(counter,
               {.sprite = solid ? look::kSolidPill : look::kPill, .size = kGoldCounter, .preserveAspect = false});
  auto& coin = ui::AddImage(counter, {.sprite = ui::skin::kCoin,
                                      .at = {-kGoldCounter.x * 0.5f + kCoinShift, 0},
                                      .size = glm::vec2(kGoldCoin),
                                      .name = "coin"});
  auto& amount = ui::AddLabel(
      counter, {.at = {kCoinShift, 0}, .style = look::Counter(), .size = kAmount, .name = std::string(amountName)});
  // The order follows the fields of `GoldCounter`: object, coin, amount. The pointers refer to
  // objects under `root` and do not own them.
  return {&counter, coin.Get<ui::RectTransform>(), &amount};
}

}  // namespace Quorbel::templates
