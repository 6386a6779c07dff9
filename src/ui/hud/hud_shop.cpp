// The hero shop: one buy button per group the level offers. A press buys with
// gold when the gold covers the price, or asks for a rewarded ad (two heroes)
// once the button offers one; in between, for `GameMaster::AdsDelayTimer`
// seconds after the gold fell short, the button is grey and refuses.
#include <string_view>

#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "data/tables/purchase_data.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/warning.h"
#include "ui/hud/hud.h"
#include "ui/hud/purchase_hero_button.h"
#include "ui/hud_kit.h"

namespace Quorbel {

namespace {

constexpr int kGoldPurchase = 1;  // heroes a gold purchase places
constexpr int kAdPurchase = 2;    // heroes a watched ad places
constexpr int kNoMultiplier = -1;
constexpr float kStackStep = 260.0f;  // canvas units between buttons stacked beyond the strip's spots

void Warn(engine::World& world, const char* text) {
  if (Warning* line = Warning::Instance(world)) line->Trigger(text);
}

std::string PurchaseWhere(const std::string& group) { return "Purchase_" + group; }

}  // namespace

int HUD::PriceOf(const std::string& group) const {
  const UserProfile* profile = GetProfile();
  const auto* table = Prices();
  if (!profile || !table) return 0;
  return table->GetPrice(profile->GetShopLevel(group));
}

PurchaseHeroButton* HUD::ButtonOf(const std::string& group) const {
  for (const auto& ref : purchaseButtons)
    if (PurchaseHeroButton* button = ref.Get(); button && button->HeroGroup() == group && button->Owner().ActiveSelf())
      return button;
  return nullptr;
}

void HUD::ShowBoosterByBoosterData(const std::string& boosterData) {
  LevelHud* lvl = GetLevel();
  size_t n = 0;
  for (size_t start = 0; start <= boosterData.size();) {
    size_t end = boosterData.find('|', start);
    if (end == std::string::npos) end = boosterData.size();
    std::string group = boosterData.substr(start, end - start);
    start = end + 1;
    // An empty entry, or a group the master data lacks, gets no button.
    if (group.empty() || (lvl && !lvl->HasHeroGroup(group))) continue;
    if (n == purchaseButtons.size()) {
      if (!purchaseHeroTemplate || !purchaseParent) return;
      auto& made = Tervalo::GameFramework::Instantiate(GetWorld(), purchaseHeroTemplate, purchaseParent.Get());
      made.SetActive(false);
      purchaseButtons.emplace_back(made.Get<PurchaseHeroButton>());
    }
    if (PurchaseHeroButton* button = purchaseButtons[n].Get()) {
      if (auto* rect = button->Get<engine::ui::RectTransform>(); rect && !purchaseSpots.empty()) {
        const size_t last = purchaseSpots.size() - 1;
        rect->anchoredPosition = n <= last
                                     ? purchaseSpots[n]
                                     : purchaseSpots[last] + glm::vec2(0, kStackStep * static_cast<float>(n - last));
      }
      Run(SetUpButton(button, std::move(group)));
    }
    ++n;
  }
}

engine::Task<> HUD::SetUpButton(engine::Ref<PurchaseHeroButton> ref, std::string group) {
  PurchaseHeroButton* button = ref.Get();
  if (!button) co_return;
  button->SetCost(PriceOf(group));
  button->SetGroup(group);
  const engine::Sprite* icon = co_await LoadIcon(GetWorld(), group);
  button = ref.Get();
  if (!button) co_return;
  button->SetIcon(icon);
  engine::Ref<HUD> self(this);
  button->ButtonPressedEvent = [self](PurchaseHeroButton& pressed) {
    if (HUD* hud = self.Get()) hud->OnPurchaseHero(pressed);
  };
  // A fresh button is never in its delay: it buys, or it offers the ad at once.
  button->ClearDelay();
  const UserProfile* profile = GetProfile();
  button->UpdateButtonStatus(profile && profile->InGameCurrency() < button->CostValue());
  SetShown(&button->Owner(), true);
}

void HUD::OnGoldChanged(int gold) {
  GameMaster* hub = GetHub();
  for (const auto& ref : purchaseButtons) {
    PurchaseHeroButton* button = ref.Get();
    if (!button || !IsShown(&button->Owner())) continue;
    if (!button->IsNotEnough(gold)) {
      button->UpdateButtonStatus(false);
      button->ClearDelay();
    } else if (button->CanPurchase()) {
      button->SetAdsDelayTimer(hub ? hub->AdsDelayTimer() : 0.0f);
    }
  }
}

void HUD::RefreshPrices() {
  const UserProfile* profile = GetProfile();
  if (!profile) return;
  for (const auto& ref : purchaseButtons) {
    PurchaseHeroButton* button = ref.Get();
    if (!button || !button->Owner().ActiveSelf()) continue;
    const int price = PriceOf(button->HeroGroup());
    if (price == button->CostValue()) continue;
    // The group's price moved under the button (a card bought, a tutorial's
    // fresh start): it shows the new price, and the mode that goes with it.
    button->SetCost(price);
    const int gold = profile->InGameCurrency();
    if (!button->IsNotEnough(gold)) {
      button->UpdateButtonStatus(false);
      button->ClearDelay();
    } else if (button->CanPurchase() && !button->HasTimer()) {
      GameMaster* hub = GetHub();
      button->SetAdsDelayTimer(hub ? hub->AdsDelayTimer() : 0.0f);
    }
  }
}

void HUD::OnPurchaseHero(PurchaseHeroButton& button) {
  LevelHud* lvl = GetLevel();
  UserProfile* profile = GetProfile();
  if (!profile) return;
  if (lvl && lvl->IsFullBoard()) return Warn(GetWorld(), kWarningBoardFull);
  if (button.HasTimer()) return Warn(GetWorld(), kWarningNotEnoughGold);

  const std::string group = button.HeroGroup();
  const int price = PriceOf(group);
  button.SetCost(price);  // what it charges is what it shows
  if (profile->InGameCurrency() < price) {
    if (lvl) lvl->LogEventRewardAdsWatch(PurchaseWhere(group), kNoMultiplier);
    engine::Ref<HUD> self(this);
    engine::Ref<PurchaseHeroButton> pressed(button);
    if (GameMaster* hub = GetHub())
      hub->ShowRewardedVideo(
          [self, pressed, group] {
            HUD* hud = self.Get();
            if (!hud) return;
            hud->PurchaseHero(group, kAdPurchase);
            if (UserProfile* p = hud->GetProfile()) p->PurchaseGroup(group, kAdPurchase);
            if (LevelHud* l = hud->GetLevel()) l->LogEventRewardAdsSuccess(PurchaseWhere(group), kNoMultiplier);
            if (PurchaseHeroButton* b = pressed.Get()) b->SetCost(hud->PriceOf(group));
          },
          [](const std::string& error) { engine::LogError("=====Failed To Purchase : " + error); });
  } else {
    button.SetCost(Prices() ? Prices()->GetPrice(profile->GetShopLevel(group) + kGoldPurchase) : 0);
    profile->SetInGameCurrency(profile->InGameCurrency() - price);
    profile->PurchaseGroup(group, kGoldPurchase);
    PurchaseHero(group, kGoldPurchase);
  }

  // The first two levels teach buying: the press is the tutorial's step, and the button goes.
  if (profile->CurrentLevel() <= 1) {
    if (lvl) lvl->TriggerTapButtonBuyAction();
    SetShown(&button.Owner(), false);
  }
}

void HUD::PurchaseHero(const std::string& groupId, int amount) {
  engine::LogInfo("=====Purchase hero in group: " + groupId);
  if (LevelHud* lvl = GetLevel()) lvl->PurchaseHero(groupId, amount);
}

}  // namespace Quorbel
