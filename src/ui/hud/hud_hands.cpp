// The tutorial's hands and the darkening around the one thing to touch, and the
// points that the level's idle hints aim at.
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_motion.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/hud/storage_item.h"
#include "ui/hud/tutorial_item.h"
#include "ui/hud/ui_hand_drag.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {
constexpr const char* kHandBuy = "BtnBuy";
constexpr const char* kHandFight = "BtnFight";
}  // namespace

// Both objects are held by Ref because either may go during the wait. The position is read from
// the anchor only afterwards, and an anchor that has gone gives (0, 0).
engine::Task<glm::vec2> HUD::WhenShown(engine::Ref<engine::GameObject> object, engine::Ref<TutorialItem> anchor) {
  co_await engine::WaitUntil([object] { return IsShown(object.Get()); });
  // Laid out at the end of the frame in which it showed: read it after the next layout.
  co_await engine::NextFrame();
  TutorialItem* item = anchor.Get();
  co_return item ? item->GetHandPosition() : glm::vec2(0.0f);
}

// The first button that can buy decides the answer, and the result then waits until that button
// shows. When none can buy, the answer is false at once, without a wait.
engine::Task<std::pair<bool, glm::vec2>> HUD::GetEnoughPurchaseStatus() {
  for (const auto& ref : purchaseButtons) {
    PurchaseHeroButton* button = ref.Get();
    if (!button || !button->CanPurchase()) continue;
    const glm::vec2 at = co_await WhenShown(engine::Ref<engine::GameObject>(&button->Owner()), ref);
    co_return std::pair{true, at};
  }
  co_return std::pair{false, glm::vec2(0.0f)};
}

engine::Task<glm::vec2> HUD::GetFightHandPosition() {
  if (!FightButton) co_return glm::vec2(0.0f);
  co_return co_await WhenShown(engine::Ref<engine::GameObject>(&FightButton->Owner()), FightButton);
}

engine::Task<glm::vec2> HUD::GetInventoryButtonPosition() {
  if (!inventoryBtn) co_return glm::vec2(0.0f);
  engine::Ref<InventoryButton> box = inventoryBtn;
  // Unlike WhenShown, this wait also ends when the box is gone, so the box is tested again before
  // its rect is read.
  co_await engine::WaitUntil([box] { return !box || IsShown(&box->Owner()); });
  co_await engine::NextFrame();
  const auto* rect = box ? box->Get<engine::ui::RectTransform>() : nullptr;
  co_return rect ? CanvasCentreOf(*rect).value_or(glm::vec2(0.0f)) : glm::vec2(0.0f);
}

void HUD::ShowHand(const std::string& name) {
  ShowBlackGameView(true);
  // Each request takes a new number, and a hand still waiting under an older one gives up. If this
  // call makes it 5 and HideHands then makes it 6, the wait started with 5 ends without showing
  // its hand.
  ++handsAsked;
  if (name == kHandBuy) {
    PurchaseHeroButton* first = purchaseButtons.empty() ? nullptr : purchaseButtons.front().Get();
    Run(ShowHandOn(handOnBtnBuy, first ? &first->Owner() : nullptr, handsAsked));
  }
  if (name == kHandFight) Run(ShowHandOn(handOnBtnFight, FightButton ? &FightButton->Owner() : nullptr, handsAsked));
}

engine::Task<> HUD::ShowHandOn(engine::Ref<engine::GameObject> hand, engine::Ref<engine::GameObject> button,
                               int asked) {
  // A hand pointing at nothing, or at a button still growing in, looks lost.
  engine::Ref<HUD> self(this);
  co_await engine::WaitUntil([self, button, asked] {
    if (!self || self->handsAsked != asked || !button) return true;
    // A button without a PopIn counts as ready as soon as it shows.
    const PopIn* growing = button->Get<PopIn>();
    return IsShown(button.Get()) && (!growing || growing->IsDone());
  });
  // The wait also ends when the HUD is gone or the request is outdated, so both are tested again
  // before the hand shows.
  if (self && self->handsAsked == asked) SetShown(hand, true);
}

void HUD::HideHands() {
  // Without this step, a hand still waiting for its button would appear after the hands were
  // hidden.
  ++handsAsked;
  SetShown(handOnBtnBuy, false);
  SetShown(handOnBtnFight, false);
  ShowBlackGameView(false);
}

// Covers only the tap and drag hands. The hands on the buy and fight buttons, and the darkening,
// stay until HideHands.
void HUD::ForceHideAllHands() {
  SetHandTapVisible(false);
  SetHandDragVisible(false);
}

void HUD::SetHandTapVisible(bool show) { SetShown(handTap, show); }

void HUD::SetHandDragVisible(bool show) {
  if (handDrag) SetShown(&handDrag->Owner(), show);
}

// True for the tap hand as well as for the drag hand.
bool HUD::IsDragHandShow() const { return (handDrag && IsShown(&handDrag->Owner())) || IsShown(handTap); }

void HUD::TriggerHandTapAt(glm::vec2 position) {
  if (!handTap) return;
  if (auto* rect = handTap->Get<engine::ui::RectTransform>()) rect->anchoredPosition = position;
}

void HUD::SetupDragHand(glm::vec2 from, glm::vec2 to) {
  UIHandDrag* hand = handDrag.Get();
  if (!hand) return;
  hand->Setup(from, to);
  hand->SetState(UIHandDrag::State::FADE_IN);
}

void HUD::ShowBlackGameView(bool show) {
  if (!SetShown(blackGameView, show)) return;
  // The darkening marks where the 3D highlight draws, above it.
  if (auto* ui = GetWorld().Service<engine::ui::UiSystem>())
    ui->MarkDarkening(show && blackGameView ? blackGameView->Get<engine::ui::Graphic>() : nullptr);
}

// Clears only the override flags: the sort orders keep their values, and nothing is hidden.
void HUD::DisableSortLayerTutorial() {
  if (FightButton)
    if (auto* canvas = FightButton->Get<engine::ui::Canvas>()) canvas->overrideSorting = false;
  if (tutorialHands) tutorialHands->overrideSorting = false;
}

}  // namespace Quorbel
