// The level's HUD: the shop and the fight button along the bottom, the storage
// box and the skip button just above them, the daily-reward slot in the right
// column under the gold, the warning line across the gap between the boards,
// the bars and labels over the heroes, and the tutorial's hands above it all.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "framework/ui/warning.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_effect.h"
#include "ui/hud/hud_motion.h"
#include "ui/hud/storage_item.h"
#include "ui/hud/tutorial_item.h"
#include "ui/hud/tutorial_lift.h"
#include "ui/hud/ui_hand_drag.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/rewards_templates.h"
#include "ui/templates/screen_bands.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using namespace bands;

namespace {

constexpr float kHand = 150;
constexpr glm::vec2 kHandPivot{0.36f, 0.93f};  // the fingertip, in the hand picture
constexpr glm::vec2 kWarningBox{980, 110};
constexpr int kSparks = 8;
constexpr float kAuraSize = 360;
constexpr float kStripCapacityWidth = 150;
constexpr float kStripGap = 16;

Tervalo::GameFramework::Prefab Piece(const char* name, engine::Template build) { return {name, std::move(build)}; }

/// A hand picture whose fingertip is the object's own point.
engine::GameObject& AddHand(engine::GameObject& parent, const char* name, glm::vec2 at, engine::GameObject** picture) {
  auto& hand = ui::AddRect(parent, name, at, glm::vec2(kHand)).Owner();
  auto& image = ui::AddImage(hand, {.sprite = look::kHand, .size = glm::vec2(kHand), .name = "picture"});
  auto* rect = image.Get<ui::RectTransform>();
  rect->pivot = kHandPivot;
  if (picture) *picture = &image.Owner();
  return hand;
}

void BuildStorage(engine::GameObject& root, HUD& hud) {
  // The box, just above the shop's left end: on a wide screen it stays over the shop
  // rather than at the screen's edge.
  auto& box = ui::AddRect(root, InventoryButton::kControlName,
                          {(kBoxButton.x - kBandWidth) * 0.5f, kAboveShop + kBoxButton.y * 0.5f}, kBoxButton, {0.5f, 0})
                  .Owner();
  box.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  auto& aura = ui::AddRect(box, "aura", {0, 0}, glm::vec2(kAuraSize)).Owner();
  auto& auraFx = aura.Add<HudEffect>();
  auraFx.kind = HudEffect::Kind::Pulse;
  auraFx.parts.emplace_back(&ui::AddImage(
      aura, {.sprite = look::kGlow, .size = glm::vec2(kAuraSize), .colour = look::kAura, .name = "glow"}));
  auto& plate = ui::AddImage(box, {.sprite = ui::skin::kPurple.sprite,
                                   .size = kBoxButton,
                                   .name = "face",
                                   .raycast = true,
                                   .preserveAspect = false});
  plate.minHitSize = glm::vec2(ui::kMinTouch);
  auto& button = box.Add<InventoryButton>();
  button.lidClosed =
      &ui::AddImage(box, {.sprite = look::kBoxClosed, .at = {0, 8}, .size = glm::vec2(118), .name = "closed"}).Owner();
  button.lidOpen =
      &ui::AddImage(box, {.sprite = look::kBoxOpen, .at = {0, 8}, .size = glm::vec2(118), .name = "open"}).Owner();
  auto& burst = ui::AddRect(box, "burst", {0, 0}, glm::vec2(10)).Owner();
  auto& burstFx = burst.Add<HudEffect>();
  burstFx.kind = HudEffect::Kind::Burst;
  for (int i = 0; i < kSparks; ++i)
    burstFx.parts.emplace_back(&ui::AddImage(burst, {.sprite = look::kSpark, .size = glm::vec2(56), .name = "spark"}));
  button.onClick.Subscribe(hud, [ref = engine::Ref<HUD>(hud)] {
    if (HUD* h = ref.Get()) h->ToggleInventory();
  });
  box.Add<PopIn>();
  hud.inventoryBtn = &button;
  hud.auraEffect = &auraFx;
  hud.addStorageEffect = &burstFx;
  box.SetActive(false);

  // The strip: a tray in the shop's band, with the count and the slots.
  auto& tray = ui::AddRect(root, "storageStrip", {0, kShopBottom}, {kBandWidth, kShopHeight}, {0.5f, 0}).Owner();
  tray.Get<ui::RectTransform>()->pivot = {0.5f, 0};
  // The storage box's own purple, so that the strip reads as the box's contents laid out.
  ui::AddImage(tray,
               {.sprite = look::kTray, .size = {kBandWidth, kShopHeight}, .raycast = true, .preserveAspect = false});
  auto& count =
      ui::AddRect(tray, "count", {kStripGap + kStripCapacityWidth * 0.5f, 0}, {kStripCapacityWidth, 110}, {0, 0.5f})
          .Owner();
  count.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  ui::AddImage(count, {.sprite = look::kPill, .size = {kStripCapacityWidth, 110}, .preserveAspect = false});
  hud.inventoryCapacity =
      &ui::AddLabel(count, {.style = look::Counter(), .size = {kStripCapacityWidth - 20, 96}, .name = "capacity"});

  const float listWidth = kBandWidth - kStripCapacityWidth - 3 * kStripGap;
  auto& list = ui::AddRect(tray, "slots", {-kStripGap, 0}, {listWidth, kShopHeight - 24}, {1, 0.5f}).Owner();
  list.Get<ui::RectTransform>()->pivot = {1, 0.5f};
  auto& scroll = list.Add<ui::ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& viewport = list.CreateChild("viewport");
  auto& viewRect = viewport.Add<ui::RectTransform>().Stretch();
  viewport.Add<ui::RectMask>();
  viewport.Add<ui::HitArea>();
  auto& content = viewport.CreateChild("content");
  auto& contentRect = content.Add<ui::RectTransform>();
  contentRect.anchorMin = {0, 0};
  contentRect.anchorMax = {0, 1};
  contentRect.pivot = {0, 0.5f};
  contentRect.sizeDelta = {0, 0};
  auto& row = content.Add<ui::RowLayout>();
  row.spacing = kStripGap;
  row.padding = {8, 0, 8, 0};
  row.alignment = {0, 0.5f};
  row.fitContent = true;
  scroll.viewport = &viewRect;
  scroll.content = &contentRect;

  // The cell that buys a slot for an ad.
  auto& buy =
      ui::AddButton(content, {.name = "slot:buy", .skin = ui::skin::kGreen, .icon = look::kPlus, .size = look::kSlot});
  ui::AddImage(buy.Owner(), {.sprite = look::kVideo, .at = {48, -48}, .size = glm::vec2(64), .name = "ad"});
  buy.OnClick(hud, &HUD::PurchaseStorage);

  hud.Inventory = &tray;
  hud.inventoryScroll = &scroll;
  hud.storageContent = &content;
  hud.purchaseSlot = &buy.Owner();
  hud.storageItemTemplate = Piece("slot", BuildStorageSlot);
  tray.SetActive(false);
}

void BuildFightControls(engine::GameObject& root, HUD& hud) {
  // The fight button: its own canvas lifts it above the tutorial's darkening.
  auto& fight = ui::AddButton(root, {.name = "fight",
                                     .at = {0, kShopBottom + (kShopHeight - kFightButton.y) * 0.5f},
                                     .skin = ui::skin::kOrange,
                                     .text = "FIGHT",
                                     .size = kFightButton,
                                     .style = {.size = 88, .wrap = false},
                                     .anchor = {0.5f, 0}});
  fight.Owner().Add<PopIn>();
  if (auto* label = fight.Owner().Find("text")) label->Add<Breathe>();
  auto& fightCanvas = fight.Owner().Add<ui::Canvas>();
  fightCanvas.overrideSorting = true;
  fightCanvas.sortOrder = tutorial_lift::kFightButton;
  auto& fightItem = fight.Owner().Add<TutorialItem>();
  fightItem.handAnchor = &ui::AddRect(fight.Owner(), "hand", {60, -20}, glm::vec2(10));
  fight.OnClick([ref = engine::Ref<HUD>(hud)] {
    if (HUD* h = ref.Get()) h->OnStartFight();
  });
  hud.FightButton = &fightItem;
  fight.Owner().SetActive(false);

  // The speed toggle, in the shop's place during the fight.
  auto& speed = ui::AddButton(root, {.name = "speed",
                                     .at = {0, kShopBottom + (kShopHeight - kSpeedButton.y) * 0.5f},
                                     .skin = ui::skin::kPurple,
                                     .size = kSpeedButton,
                                     .anchor = {0.5f, 0}});
  auto face = [&](const char* name, const char* text) {
    auto& group = ui::AddRect(speed.Owner(), name, {0, 10}, kSpeedButton - glm::vec2(40, 60)).Owner();
    ui::AddImage(group, {.sprite = ui::skin::kSpeed, .at = {-62, 0}, .size = glm::vec2(96), .name = "icon"});
    ui::AddLabel(
        group, {.at = {54, 0}, .style = {.size = 76, .wrap = false}, .text = text, .size = {130, 90}, .name = "label"});
    return &group;
  };
  hud.x1Group = face("x1", "x1");
  hud.x2Group = face("x2", "x2");
  speed.OnClick(hud, &HUD::OnToggleSpeedButton);
  speed.Owner().Add<PopIn>();
  hud.speedUpGroup = &speed.Owner();
  speed.Owner().SetActive(false);

  // Skip, above the shop's right end: there while the board is arranged and during the fight.
  auto& skip = ui::AddButton(root, {.name = "skip",
                                    .at = {(kBandWidth - kSkipButton.x) * 0.5f, kAboveShop},
                                    .skin = ui::skin::kRed,
                                    .text = "SKIP",
                                    .icon = ui::skin::kSkip,
                                    .size = kSkipButton,
                                    .style = {.size = 56, .wrap = false},
                                    .anchor = {0.5f, 0}});
  skip.OnClick(hud, &HUD::OnClickSkipBtn);
  skip.Owner().Add<PopIn>();
  hud.skipBtn = &skip.Owner();
  skip.Owner().SetActive(false);
}

/// The tutorial's darkening: over the board and the main view's top band, under the HUD's controls.
void BuildShade(engine::GameObject& root, HUD& hud) {
  auto& shade = ui::AddOverlay(root, look::kTutorialShade, "tutorialShade");
  shade.raycastTarget = false;  // the highlighted hero is dragged through it
  shade.Owner().SetSiblingIndex(root.Children().size() - 1);
  hud.blackGameView = &shade.Owner();
  shade.Owner().SetActive(false);
}

void BuildHands(engine::GameObject& root, HUD& hud) {
  auto& hands = root.CreateChild("hands");
  hands.Add<ui::RectTransform>().Stretch();
  auto& canvas = hands.Add<ui::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortOrder = tutorial_lift::kHands;
  hud.tutorialHands = &canvas;

  engine::GameObject* picture = nullptr;
  auto& tap = AddHand(hands, "handTap", {0, 0}, &picture);
  tap.Add<UIHandTap>().display = picture;
  hud.handTap = &tap;
  tap.SetActive(false);

  auto& drag = AddHand(hands, "handDrag", {0, 0}, &picture);
  auto& dragHand = drag.Add<UIHandDrag>();
  dragHand.handIcon = picture->Get<ui::Image>();
  hud.handDrag = &dragHand;
  drag.SetActive(false);

  // The hands fixed on the first shop button and on the fight button (from the bottom middle).
  auto& onButtons = ui::AddRect(hands, "onButtons", {0, 0}, {kBandWidth, kShopHeight}, {0.5f, 0});
  onButtons.pivot = {0.5f, 0};
  onButtons.anchoredPosition = {0, kShopBottom};
  auto& onBuy = AddHand(onButtons.Owner(), "handOnBuy", {-kBuyX + 70, 95}, &picture);
  onBuy.Add<UIHandTap>().display = picture;
  hud.handOnBtnBuy = &onBuy;
  onBuy.SetActive(false);
  auto& onFight = AddHand(onButtons.Owner(), "handOnFight", {60, -10}, &picture);
  onFight.Add<UIHandTap>().display = picture;
  hud.handOnBtnFight = &onFight;
  onFight.SetActive(false);
}

}  // namespace

void BuildHud(engine::GameObject& root) {
  root.Add<ui::RectTransform>().Stretch();
  BuildHudOn(root, root.Add<HUD>());
}

void BuildHudOn(engine::GameObject& root, HUD& hud) {
  // Bars and labels over the heroes, placed from the canvas centre.
  hud.hpParent = &ui::AddRect(root, "bars", {0, 0}, {0, 0}).Stretch().Owner();
  hud.goldParent = &ui::AddRect(root, "gold", {0, 0}, {0, 0}).Stretch().Owner();
  auto& boss = ui::AddRect(root, "bossBar", {0, -kBossBarMiddle}, {10, 10}, {0.5f, 1});
  boss.pivot = {0.5f, 0.5f};
  hud.bossHPParent = &boss.Owner();
  hud.hpBarTemplates[HUD::ENEMY] = Piece("hpEnemy", [](engine::GameObject& o) { BuildHpBar(o, true); });
  hud.hpBarTemplates[HUD::PLAYER] = Piece("hpPlayer", [](engine::GameObject& o) { BuildHpBar(o, false); });
  hud.hpBarTemplates[HUD::BOSS] = Piece("hpBoss", BuildBossHpBar);
  hud.goldTemplate = Piece("goldLabel", BuildGoldLabel);

  // The warning line, across the gap between the two boards.
  auto& warning = ui::AddRect(root, "warning", {0, 0}, kWarningBox).Owner();
  warning.Add<Warning>().content =
      &ui::AddLabel(warning, {.style = look::Warning(), .size = kWarningBox, .name = "text"});
  BuildShade(root, hud);

  // The shop: buttons stand at the two ends of the band, the fight button between them.
  auto& shop = ui::AddRect(root, "shop", {0, kShopBottom}, {kBandWidth, kShopHeight}, {0.5f, 0}).Owner();
  shop.Get<ui::RectTransform>()->pivot = {0.5f, 0};
  hud.purchaseParent = &shop;
  hud.purchaseHeroTemplate = Piece("buy", BuildPurchaseButton);
  hud.purchaseSpots = {{-kBuyX, 0}, {kBuyX, 0}};

  BuildFightControls(root, hud);
  BuildStorage(root, hud);

  // The reward layer's daily button goes here, in the right column under the gold.
  hud.dailySlot = &ui::AddRect(root, "daily", {-kEdge, -kFirstColumnTop}, glm::vec2(kRoundButton), {1, 1}).Owner();
  BuildDailyButton(*hud.dailySlot);

  BuildHands(root, hud);
}

Tervalo::GameFramework::Prefab HudPrefab() { return {"HUD", BuildHud}; }

}  // namespace Quorbel::templates
