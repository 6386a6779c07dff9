/*
 * Prices the fairy's offer, takes the player through a rewarded ad and counts the gold out with
 * flying coins. Initilized has to run first: it stores the fairy, the level, the amount and the
 * event name that the button handlers use later. An ad that pays leads through OnRewardSuccess to
 * ClaimReward, which runs PlayCoinAnim and then Hide. Callbacks and coroutines test a Ref to the
 * popup after a wait, because it can be destroyed meanwhile.
 */
#include "ui/bonus/fairy_popup.h"

#include <algorithm>

#include "battle/bonus/fairy.h"
#include "battle/level/level.h"
#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "framework/common_utils.h"
#include "framework/flyers/flyer_manager.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/position_mapper.h"
#include "ui/hud_kit.h"
#include "ui/rewards/coin_flyers.h"

namespace Quorbel {

using Tervalo::GameFramework::CommonUtils;
using Tervalo::GameFramework::PurchaseCollection;
using Tervalo::GameFramework::SoundNames;

namespace {

// A null rect, or one outside a canvas, gives the origin; a PositionMapper is used only when it
// has a canvasRect.
glm::vec3 FlyPoint(const engine::ui::RectTransform* rect) {
  if (!rect || !rect->RootCanvas()) return glm::vec3(0.0f);
  const glm::vec2 point = rect->CanvasBounds().Center();
  if (auto* mapper = rect->GetWorld().FindObjectOfType<PositionMapper>(); mapper && mapper->canvasRect)
    return mapper->WorldUIToCanvasPositon({point.x, point.y, 0});
  return {point.x, point.y, 0};
}

}  // namespace

void FairyPopup::Initilized(Fairy& tapped, Level& owner) {
  fairy = &tapped;
  level = &owner;
  const bool epic = owner.IsEpicDragon();
  SetupDragons(tapped.IsGoldenDragon(), epic);
  GameMaster* hub = GameMaster::Instance(GetWorld());
  const GameParams params = hub ? hub->GetGameParams() : GameParams{};
  int coefficient = params.FairySilverCoffi;
  locationName = "fairy_reward_silver";
  // Epic belongs to the level and is tested before the fairy's own golden flag, so a golden fairy
  // in an epic level pays by the epic coefficient.
  if (epic) {
    coefficient = params.FairyEpicCoffi;
    locationName = "fairy_reward_epic";
  } else if (tapped.IsGoldenDragon()) {
    coefficient = params.FairyGoldCoffi;
    locationName = "fairy_reward_golden";
  }
  gold = InitGold(static_cast<float>(coefficient));
  if (engine::ui::Text* label = txtGoldNumber.Get()) label->SetText("+" + std::to_string(gold));
}

void FairyPopup::SetupDragons(bool isGolden, bool isEpic) {
  SetShown(silverDragon, !isGolden);
  SetShown(goldenDragon, isGolden && !isEpic);
  SetShown(epicDragon, isEpic);
}

// With prices 100 and 150 and a coefficient of 2 the offer is 250 x 2 = 500; a coefficient of 0
// falls back to 150. Without a hub or a price table the offer is 0.
int FairyPopup::InitGold(float goldCoffi) const {
  GameMaster* hub = GameMaster::Instance(GetWorld());
  std::shared_ptr<PurchaseCollection> prices;
  if (auto* manager = ConfigManagerBase::Instance(GetWorld())) prices = manager->GetConfig<PurchaseCollection>();
  if (!hub || !prices) return 0;
  UserProfile& profile = hub->GetUserProfile();
  const int a = prices->GetPrice(profile.GetShopLevel(Level::MeleeGroup));
  const int b = prices->GetPrice(profile.GetShopLevel(Level::RangerGroup));
  // Single precision, as the chest's gold is reckoned.
  const float offer = static_cast<float>(a + b) * goldCoffi;
  const int g = gold::FromReal(static_cast<double>(offer));
  return g != 0 ? g : std::max(a, b);
}

void FairyPopup::OnPressedBtnAds() {
  if (lockButton || paid) return;
  lockButton = true;
  if (Level* l = level.Get()) l->LogEventRewardAdsWatch(locationName, kNoMultiplier);
  GameMaster* hub = GameMaster::Instance(GetWorld());
  if (!hub) {
    lockButton = false;
    return;
  }
  // The reward must reach the player even when the popup has gone by the time
  // the ad pays: what it pays is kept here, not looked up on the popup.
  const engine::Ref<FairyPopup> self(this);
  const engine::Ref<GameMaster> master(hub);
  const engine::Ref<Fairy> flying = fairy;
  const engine::Ref<Level> owner = level;
  const int offer = gold;
  const std::string where = locationName;
  hub->ShowRewardedVideo(
      [self, master, flying, owner, offer, where] {
        // A live, unpaid popup pays through its own animation. The direct credit below is reached
        // only when the popup is gone, so one call takes just one of the two routes.
        if (FairyPopup* popup = self.Get(); popup && !popup->paid) {
          popup->OnRewardSuccess();
          return;
        }
        if (self) return;  // paid already
        if (Level* l = owner.Get()) l->LogEventRewardAdsSuccess(where, kNoMultiplier);
        if (GameMaster* m = master.Get()) {
          UserProfile& profile = m->GetUserProfile();
          profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), offer));
        }
        if (Fairy* f = flying.Get()) f->Hide();
      },
      [self](const std::string& message) {
        if (FairyPopup* popup = self.Get()) popup->OnRewardFail(message);
      });
}

void FairyPopup::OnRewardFail(const std::string&) { lockButton = false; }

void FairyPopup::OnClickNoThanksBtn() {
  // lockButton stays set after a success, so the popup can't be declined while the coins fly; a
  // failed ad clears it and both buttons work again.
  if (lockButton) return;
  Hide();
}

void FairyPopup::OnRewardSuccess() {
  if (paid) return;
  // Set before the coroutine starts, so a second call can't begin another payout.
  paid = true;
  if (Level* l = level.Get()) l->LogEventRewardAdsSuccess(locationName, kNoMultiplier);
  Run(ClaimReward());
}

engine::Task<> FairyPopup::ClaimReward() {
  const engine::Ref<FairyPopup> self(this);
  // The old balance is read before PlayCoinAnim credits the profile. With 1000 in the profile and
  // an offer of 500, the counter starts at 1000 while the profile already holds 1500.
  if (GameMaster* hub = GameMaster::Instance(GetWorld())) fakeUserCoin = hub->GetUserProfile().InGameCurrency();
  if (engine::ui::Text* label = txtFakeGoldNumber.Get()) label->SetText(CommonUtils::ConvertMoney(fakeUserCoin));
  engine::ui::Text* from = txtGoldNumber.Get();
  co_await PlayCoinAnim(gold, from ? from->Get<engine::ui::RectTransform>() : nullptr);
  if (!self) co_return;
  Hide();
}

engine::Task<> FairyPopup::PlayCoinAnim(int total, engine::Ref<engine::ui::RectTransform> from) {
  const engine::Ref<FairyPopup> self(this);
  SetShown(cashHUD, true);
  co_await engine::EndOfFrame();
  if (!self) co_return;
  if (GameMaster* hub = GameMaster::Instance(GetWorld())) {
    UserProfile& profile = hub->GetUserProfile();
    // The whole sum is credited before the coins start; they only move the shown number, so
    // closing the popup during their flight takes nothing from the player.
    profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), gold));
  }
  PlaySfx(GetWorld(), SoundNames::SFX_GET_COINS);
  coinsOutstanding = kFewCoins;
  auto* flyers = CoinFlyers(GetWorld());
  const int most = total > gold ? kMaxCoins : kFewCoins;
  const int launched = flyers ? flyers->SpawnAt(
                                    FlyPoint(from.Get()), FlyPoint(cashHUDIcon.Get()), kCoinFlyer, total, most,
                                    [self](int amount, int) {
                                      FairyPopup* popup = self.Get();
                                      if (!popup) return;
                                      popup->fakeUserCoin = gold::Add(popup->fakeUserCoin, amount);
                                      if (engine::ui::Text* label = popup->txtFakeGoldNumber.Get())
                                        label->SetText(CommonUtils::ConvertMoney(popup->fakeUserCoin));
                                      popup->coinsOutstanding--;
                                    },
                                    kCoinSpacingMs)
                              : 0;
  // Without flyers this is 0 and the wait ends at once. The loop tests self before the member,
  // because the popup may be gone after a frame.
  coinsOutstanding = launched;
  while (self && coinsOutstanding > 0) co_await engine::EndOfFrame();
}

void FairyPopup::Hide() {
  if (Fairy* f = fairy.Get()) f->Hide();
  if (engine::Popup* popup = uiPopup.Get()) popup->Hide();
}

// After Hide this calls the fairy's Hide again if the fairy still exists, so that method has to
// bear a repeated call.
void FairyPopup::OnDestroy() {
  if (Fairy* f = fairy.Get()) f->Hide();
}

}  // namespace Quorbel
