/*
 * Turns the price, the gold check and a countdown into what the button shows. The mode is not
 * stored: UpdateButtonStatus switches the video face, and CanPurchase reads that face's active
 * flag back. SetAdsDelayTimer starts the countdown, Update runs it down and then switches to the
 * video face, and ClearDelay ends it early.
 */
#include "ui/hud/purchase_hero_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/common_utils.h"
#include "ui/hud_kit.h"

namespace Quorbel {

void PurchaseHeroButton::OnClickBtnBooster() {
  // Calls a copy, so a handler that replaces or clears ButtonPressedEvent does not destroy the
  // function while it runs.
  if (auto press = ButtonPressedEvent) press(*this);
}

void PurchaseHeroButton::SetGroup(std::string group) {
  heroGroup = std::move(group);
  Owner().name = ControlName(heroGroup);
  for (const auto& [id, face] : groupFaces)
    if (id == heroGroup && buttonBG) buttonBG->SetSprite(face);
}

void PurchaseHeroButton::SetIcon(const engine::Sprite* sprite) {
  if (icon && sprite) icon->SetSprite(*sprite);
}

void PurchaseHeroButton::SetCost(int value) {
  costValue = value;
  if (cost) cost->SetText(Tervalo::GameFramework::CommonUtils::ConvertMoney(value) + "<sprite=0>");
}

void PurchaseHeroButton::UpdateButtonStatus(bool isNotEnough) {
  SetShown(videoGroup, isNotEnough);
  // Without a costGroup the label's own object is hidden instead.
  engine::GameObject* price = costGroup ? costGroup.Get() : cost ? &cost->Owner() : nullptr;
  SetShown(price, !isNotEnough);
}

bool PurchaseHeroButton::CanPurchase() const { return !videoGroup || !videoGroup->ActiveSelf(); }

void PurchaseHeroButton::SetAdsDelayTimer(float timer) {
  ticker = maxDelayTimer = timer;
  UpdateButtonColor(false);
}

void PurchaseHeroButton::ClearDelay() {
  // With no delay running, the ring and colours stay untouched.
  if (!HasTimer()) return;
  ticker = 0;
  UpdateProgression(0);
  UpdateButtonColor(true);
}

void PurchaseHeroButton::UpdateButtonColor(bool isHaveColor) {
  for (auto* image : {buttonBG.Get(), imgBgBuy.Get(), imgBgPlus2.Get(), videoBg.Get(), icon.Get()})
    if (image) image->greyed = !isHaveColor;
}

void PurchaseHeroButton::UpdateProgression(float fill) {
  if (fill > 0) {
    SetShown(progressionGroup, true);
    if (progression) progression->fillAmount = fill;
  } else {
    SetShown(progressionGroup, false);
  }
}

void PurchaseHeroButton::Update(float dt) {
  if (ticker <= 0) return;
  ticker -= dt;
  if (ticker <= 0) {
    // Drops the overshoot, so the fill below is 0 and the ring hides in this same frame.
    ticker = 0;
    UpdateButtonStatus(true);
    UpdateButtonColor(true);
  }
  // With a delay of 4 seconds and 3 left, the ring is 0.75 full.
  UpdateProgression(maxDelayTimer > 0 ? ticker / maxDelayTimer : 0.0f);
}

}  // namespace Quorbel
