/*
 * Settles a finished level's gold in two parts: the win reward is paid and saved during set-up,
 * and only the multiplied extra waits for a button. InitReward fixes cashEarned, UpdateRVInfo
 * keeps multiplier in step with the wheel, and ExtraGold derives the offer from the two. An ad or
 * free claim runs Payout, then PlayCoinAnim, then Finish; declining goes straight to Finish.
 * fakeUserCoin is just the number on the counter, which trails the profile while coins fly.
 */
#include "ui/views/result_view.h"

#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common_utils.h"
#include "framework/flyers/flyer_manager.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/position_mapper.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/analytics.h"
#include "ui/hud_kit.h"
#include "ui/rewards/coin_flyers.h"
#include "ui/views/spin_wheel.h"

namespace Quorbel {

using Tervalo::GameFramework::CommonUtils;
using Tervalo::GameFramework::SoundNames;

namespace {

constexpr int kCoinFlyer = 0;
constexpr int kLowestRetryBonus = 1;

std::string Coins(int64_t amount) { return CommonUtils::ConvertMoney(gold::Clamp(amount)) + " <sprite=0>"; }

/// A label's centre where the coins fly: relative to the canvas centre.
glm::vec3 FlyPoint(const engine::ui::RectTransform* rect) {
  if (!rect || !rect->RootCanvas()) return glm::vec3(0.0f);
  const glm::vec2 point = rect->CanvasBounds().Center();
  // A PositionMapper with a canvas is preferred; without one the point comes from CanvasCentreOf,
  // or is zero if that has no value.
  if (auto* mapper = rect->GetWorld().FindObjectOfType<PositionMapper>(); mapper && mapper->canvasRect)
    return mapper->WorldUIToCanvasPositon({point.x, point.y, 0});
  const glm::vec2 at = CanvasCentreOf(*rect).value_or(glm::vec2(0.0f));
  return {at.x, at.y, 0};
}

}  // namespace

void ResultView::OnDataLoaded(const Tervalo::GameFramework::UI::ViewData& data) {
  UIContent::OnDataLoaded(data);
  // A component without the LevelHud port is dropped here, so Level() can be null and its callers
  // check for that.
  level = FindPort<LevelHud>(data.level) ? data.level : engine::Ref<engine::Component>();
  if (GameHud* flow = Flow()) flow->OnResultGameViewLoaded(*this);
}

void ResultView::SetStatus(bool isWin) {
  engine::LogInfo(std::string("Status Result: isWin?") + (isWin ? "True" : "False"));
  isLevelWin = isWin;
  SetShown(WinGroup, isWin);
  SetShown(LoseGroup, !isWin);
}

void ResultView::SetRetryBonusReward(int bonus) {
  if (bonus < kLowestRetryBonus) return;
  // InitWheel writes the labels from this array once, so the bonus has to be in place before
  // InitWheelAndReward is called.
  multipliersValue[0] = bonus;
  hasRetryBonus = true;
}

void ResultView::ActiveFxX10() {
  if (hasRetryBonus) SetShown(fx_x10, true);
}

void ResultView::InitWheelAndReward() {
  InitWheel();
  Run(InitReward());
}

void ResultView::InitWheel() {
  // Bounded by both sizes, since the label list is filled on the template and may be shorter or
  // longer than the segments.
  for (size_t i = 0; i < multipliers.size() && i < multipliersValue.size(); ++i)
    if (engine::ui::Text* label = multipliers[i].Get()) label->SetText("X" + std::to_string(multipliersValue[i]));
}

// Adds the win reward to the purse, while the fight's gold counts only towards cashEarned. A
// reward of 100 with 40 from the fight puts 100 in the purse here and makes cashEarned 140, so a
// multiplier of 3 offers 280 more.
engine::Task<> ResultView::InitReward() {
  GameMaster* hub = Hub(GetWorld());
  if (!hub) co_return;
  UserProfile& profile = hub->GetUserProfile();
  LevelHud* lvl = Level();
  const int reward = isLevelWin && lvl ? lvl->GetWinReward() : 0;
  if (reward != 0) profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), reward));
  // Saved before any button shows, so the win reward is kept whichever way the player leaves.
  hub->SaveUserProfile();

  cashEarned = gold::Add(reward, lvl ? lvl->CashEarned() : 0);
  engine::LogInfo("--cash earned : " + std::to_string(cashEarned));
  if (earnReward) earnReward->SetText("+" + Coins(cashEarned));
  // Read after the reward went in, so the counter starts from the paid sum and the flying coins
  // add only the extra.
  fakeUserCoin = profile.InGameCurrency();
  if (hudCoins) hudCoins->SetText(CommonUtils::ConvertMoney(fakeUserCoin));
  multiplier = 0;  // the first refresh always writes the labels
  UpdateRVInfo();

  // The free claim needs both the hub's switch and a level of at most kFreeClaimLevels; level 2
  // gets the ad offer even with the switch on.
  offersAd = !hub->ClaimFreeTutorial() || profile.CurrentLevel() > kFreeClaimLevels;
  SetShown(rewardedVideoButton, offersAd);
  SetShown(btnClaimFree, !offersAd);
  if (!offersAd) co_return;  // the free claim is the only way on

  auto* ads = GetWorld().FindObjectOfType<Tervalo::GameFramework::AdWrapper>();
  // The decline is held back only while an ad is ready; otherwise it shows at once.
  if (ads && ads->IsRewardedVideoReady("")) co_await engine::Delay(kNoThanksDelay);
  // A press while waiting has taken the view on: the decline stays away.
  if (!lockButtons) SetShown(btnNoThanks, true);
}

// The product is taken in 64 bits before clamping: 5 times 500,000,000 would not fit a 32-bit int.
// The earned gold is subtracted because it is not part of the extra.
int ResultView::ExtraGold() const { return gold::Clamp(static_cast<int64_t>(multiplier) * cashEarned - cashEarned); }

void ResultView::UpdateRVInfo() {
  if (!wheel) return;
  const int segment = wheel->WheelID();
  if (segment < 0 || segment >= kSegments) return;
  const int m = multipliersValue[static_cast<size_t>(segment)];
  // This runs every frame of the spin, so the labels are rewritten only when the value changes;
  // neighbouring segments with equal multipliers count as no change.
  if (m == multiplier) return;
  multiplier = m;
  const std::string text = Coins(ExtraGold());
  if (rewardedVideoAmount) rewardedVideoAmount->SetText(text);
  if (freeVideoAmount) freeVideoAmount->SetText(text);
}

void ResultView::LateUpdate(float) {
  if (wheel && wheel->IsSpinning()) UpdateRVInfo();
}

void ResultView::OnRVButtonPressed() {
  if (lockButtons) return;
  // Locked before anything else, so a second press cannot ask for another ad or payout.
  lockButtons = true;
  if (wheel) wheel->StopSpinning();
  UpdateRVInfo();  // the segment under the pointer as it stopped
  SetShown(btnNoThanks, false);
  if (LevelHud* lvl = Level()) lvl->LogEventRewardAdsWatch(Where(), multiplier);
  GameMaster* hub = Hub(GetWorld());
  if (!hub) return;
  // The callbacks may run after the view is gone, so they hold a Ref and test it instead of
  // capturing this.
  engine::Ref<ResultView> self(this);
  hub->ShowRewardedVideo(
      [self] {
        if (ResultView* view = self.Get()) view->Run(view->Payout(true));
      },
      [self](const std::string& error) {
        if (ResultView* view = self.Get()) view->OnRVFailed(error);
      });
}

// Undoes the press: with the wheel turning again, LateUpdate goes back to changing the offer.
void ResultView::OnRVFailed(const std::string&) {
  lockButtons = false;
  if (wheel) wheel->StartSpinning();
  SetShown(btnNoThanks, true);
}

void ResultView::OnClaimFreeButtonPressed() {
  if (lockButtons) return;
  lockButtons = true;
  if (wheel) wheel->StopSpinning();
  UpdateRVInfo();
  Run(Payout(false));
}

// Adds no gold: the win reward already went into the profile in InitReward.
void ResultView::OnClickNoThanks() {
  if (lockButtons) return;
  lockButtons = true;
  if (wheel) wheel->StopSpinning();
  PlaySfx(GetWorld(), SoundNames::SFX_GET_COINS);
  Finish();
}

engine::Task<> ResultView::Payout(bool afterAd) {
  GameMaster* hub = Hub(GetWorld());
  if (!hub) co_return;
  // Fixed once here, so the sum paid and the sum shown flying are the same.
  const int extra = ExtraGold();
  UserProfile& profile = hub->GetUserProfile();
  profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), extra));
  // Paid and saved before the animation, so leaving while coins are in the air costs the player
  // nothing.
  hub->SaveUserProfile();
  if (afterAd)
    if (LevelHud* lvl = Level()) lvl->LogEventRewardAdsSuccess(Where(), multiplier);
  co_await PlayCoinAnim(extra, afterAd ? rewardedVideoAmount : freeVideoAmount);
  Finish();
}

engine::Task<> ResultView::PlayCoinAnim(int totalCashEarn, engine::Ref<engine::ui::Text> from) {
  paying = true;
  PlaySfx(GetWorld(), SoundNames::SFX_GET_COINS);
  coinsOutstanding = kFewCoins;
  auto* flyers = CoinFlyers(GetWorld());
  const glm::vec3 start = FlyPoint(from ? from->Get<engine::ui::RectTransform>() : nullptr);
  const glm::vec3 end = FlyPoint(hudCoinIcon.Get());
  // A multiplier of 2 makes the extra equal to the earned gold and flies at most 5 coins; 3 or
  // more goes beyond it and allows 10.
  const int most = totalCashEarn > cashEarned ? kMaxCoins : kFewCoins;
  engine::Ref<ResultView> self(this);
  const int launched = flyers ? flyers->SpawnAt(
                                    start, end, kCoinFlyer, totalCashEarn, most,
                                    [self](int amount, int) {
                                      ResultView* view = self.Get();
                                      if (!view) return;
                                      // Moves only the displayed number, as Payout has already
                                      // credited the profile.
                                      view->fakeUserCoin = gold::Add(view->fakeUserCoin, amount);
                                      if (view->hudCoins)
                                        view->hudCoins->SetText(CommonUtils::ConvertMoney(view->fakeUserCoin));
                                      view->coinsOutstanding--;
                                    },
                                    kCoinSpacingMs)
                              : 0;
  // Waits for the number really launched; with no flyer manager that is 0 and the loop ends at
  // once.
  coinsOutstanding = launched;
  while (coinsOutstanding > 0) co_await engine::EndOfFrame();
  paying = false;
}

void ResultView::Finish() {
  GameHud* flow = Flow();
  if (!flow) return;
  if (isLevelWin) {
    flow->NextLevel();
    return;
  }
  // A win has returned above, so only a loss is logged as a retry, before the level restarts.
  if (GameMaster* hub = Hub(GetWorld()))
    GeneralGame::Analytics::LogLevelRetry(hub->CurrentLevel() + 1, hub->GetUserProfile().AlliesFormations());
  flow->RestartLevel();
}

}  // namespace Quorbel
