/*
 * Credits gold to the player, either by flying coins or in one step. A press first locks the
 * popup. CollectGold then awaits PlayCoinAnim, which adds each coin's share to the profile as it
 * lands and saves once the wait is over, and the popup hides after that. PayStraight adds the
 * whole amount and saves at once. The ad callbacks, the coins and the coroutines may outlive the
 * popup, so they hold Refs and test them before each use. OfflineGold keeps this path and
 * overrides the hooks around it.
 */
#include "ui/rewards/reward_popup.h"

#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "core/rewards/offline_reward_system.h"
#include "core/rewards/reward_systems.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "framework/common_utils.h"
#include "framework/flyers/flyer_manager.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/position_mapper.h"
#include "services/analytics/analytics.h"
#include "ui/hud_kit.h"
#include "ui/rewards/coin_flyers.h"

namespace Quorbel {

using Tervalo::GameFramework::CommonUtils;
using Tervalo::GameFramework::SoundNames;

namespace {

constexpr int kCoinFlyer = 0;
constexpr const char* kOfflineWhere = "offline_reward";

std::string Coins(int amount) { return "+" + CommonUtils::ConvertMoney(amount) + "<sprite=0>"; }

// A missing rect, or one under no canvas, gives the origin, so a coin has somewhere to start or
// land. A PositionMapper with a canvas is preferred; without one the centre on the rect's own
// canvas is used.
glm::vec3 FlyPoint(const engine::ui::RectTransform* rect) {
  if (!rect || !rect->RootCanvas()) return glm::vec3(0.0f);
  const glm::vec2 point = rect->CanvasBounds().Center();
  if (auto* mapper = rect->GetWorld().FindObjectOfType<PositionMapper>(); mapper && mapper->canvasRect)
    return mapper->WorldUIToCanvasPositon({point.x, point.y, 0});
  const glm::vec2 at = CanvasCentreOf(*rect).value_or(glm::vec2(0.0f));
  return {at.x, at.y, 0};
}

Rewards::OfflineRewardSystem* Offline(engine::World& world) {
  return world.FindObjectOfType<Rewards::OfflineRewardSystem>(true);
}

}  // namespace

void PayStraight(engine::World& world, int gold) {
  if (GameMaster* hub = Hub(world)) PayStraight(*hub, gold);
}

// Zero gold returns before the save, so an empty payment writes nothing. Otherwise the new balance
// is set before SaveUserProfile, as the save has to include it.
void PayStraight(GameMaster& hub, int gold) {
  if (gold == 0) return;
  UserProfile& profile = hub.GetUserProfile();
  profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), gold));
  hub.SaveUserProfile();
}

void RewardPopup::Awake() {
  CoinFlyers(GetWorld());  // ready to launch by the time a button is pressed
  if (engine::Popup* popup = OwnPopup()) {
    // OnStartPlayingAnimShow is virtual, so this one subscription also serves OfflineGold, whose
    // override runs here.
    popup->showStarted.Subscribe(*this, [this] { OnStartPlayingAnimShow(); });
    popup->hideStarted.Subscribe(*this, [this] { OnStartPlayingAnimHide(); });
  }
}

engine::Popup* RewardPopup::OwnPopup() const { return Owner().Get<engine::Popup>(); }

void RewardPopup::SetGold(int gold) {
  goldEarn = gold;
  if (goldNum) goldNum->SetText(Coins(gold));
  // The amount is widened to 64 bits before doubling: 1,500,000,000 twice is 3,000,000,000, which
  // a 32-bit int cannot hold. goldEarn itself stays the single amount.
  if (goldNumX2) goldNumX2->SetText(Coins(gold::Clamp(static_cast<int64_t>(gold) * MULTIPLIER)));
}

// shownCoins is a copy of the balance taken as the popup appears. From then on each landing coin
// raises the copy and the profile separately, so the counter can run up from the old balance.
void RewardPopup::OnStartPlayingAnimShow() {
  if (GameMaster* hub = Hub(GetWorld())) hub->ActiveFXOfflineCoin(true);
  if (const UserProfile* profile = Profile(GetWorld())) shownCoins = profile->InGameCurrency();
  if (hudCoins) hudCoins->SetText(CommonUtils::ConvertMoney(shownCoins));
}

void RewardPopup::OnStartPlayingAnimHide() {
  if (GameMaster* hub = Hub(GetWorld())) hub->ActiveFXOfflineCoin(false);
}

void RewardPopup::Close() {
  if (engine::Popup* popup = OwnPopup()) popup->Hide();
}

void RewardPopup::OnClickCollect() {
  if (lockButtons) return;
  lockButtons = true;
  PlaySfx(GetWorld(), SoundNames::SFX_GET_COINS);
  Close();
}

void RewardPopup::OnClickClaimX2() {
  if (lockButtons) return;
  lockButtons = true;
  GameMaster* hub = Hub(GetWorld());
  if (!hub) return;
  LogWatch();
  const engine::Ref<RewardPopup> self(this);
  const engine::Ref<GameMaster> hubRef(hub);
  // Looked up only when this popup is an OfflineGold. For the bonus popup the Ref stays null, so a
  // late ad reward there leaves the offline offer alone.
  const engine::Ref<Rewards::OfflineRewardSystem> offline(Owner().Get<OfflineGold>() ? Offline(GetWorld()) : nullptr);
  // Worked out now and captured by value, since the popup may be gone when the ad ends. With 300
  // on offer the bonus popup owes 300 more and OfflineGold owes 600.
  const int owed = AdReward();
  hub->ShowRewardedVideo(
      [self, hubRef, offline, owed] {
        if (RewardPopup* popup = self.Get()) {
          // AdPaid comes before the coins start, so the offer is marked as taken before any gold
          // is credited.
          popup->AdPaid();
          popup->Run(popup->CollectGold(owed, popup->btnX2));
          return;
        }
        // The popup has gone: the reward is owed all the same.
        if (Rewards::OfflineRewardSystem* system = offline.Get()) system->Collected();
        if (GameMaster* h = hubRef.Get()) PayStraight(*h, owed);
      },
      [self](const std::string& error) {
        if (RewardPopup* popup = self.Get()) popup->OnRVFailed(error);
      });
}

void RewardPopup::LogWatch() {
  if (const GameMaster* hub = Hub(GetWorld())) GeneralGame::Analytics::LogBonusAdsReward(hub->CurrentLevel() + 1);
}

void RewardPopup::OnRVFailed(const std::string& error) {
  lockButtons = false;
  engine::LogInfo("--OnRVFailed : " + error);
}

engine::Task<> RewardPopup::CollectGold(int gold, engine::Ref<engine::ui::RectTransform> from) {
  // After the wait the popup may have been destroyed, so Close is called only if this Ref still
  // finds it.
  const engine::Ref<RewardPopup> self(this);
  co_await PlayCoinAnim(gold, from);
  if (self) Close();
}

engine::Task<> RewardPopup::PlayCoinAnim(int total, engine::Ref<engine::ui::RectTransform> from) {
  paying = true;
  PlaySfx(GetWorld(), SoundNames::SFX_GET_COINS);
  coinsOutstanding = kFewCoins;
  auto* flyers = CoinFlyers(GetWorld());
  // Only a total above the amount on offer gets the larger flight. With goldEarn 300, an offline
  // ad paying 600 may use up to 10 coins, while a payment of 300 uses up to 5.
  const int most = total > goldEarn ? kMaxCoins : kFewCoins;
  const engine::Ref<RewardPopup> self(this);
  const engine::Ref<GameMaster> hubRef(Hub(GetWorld()));
  const int launched = flyers && flyers->IsInit() && total > 0
                           ? flyers->SpawnAt(
                                 FlyPoint(from.Get()), FlyPoint(hudCoinIcon.Get()), kCoinFlyer, total, most,
                                 [self, hubRef](int amount, int) {
                                   // The profile is credited before the popup is looked at, so a
                                   // coin that lands after the popup has gone still pays.
                                   if (GameMaster* hub = hubRef.Get()) {
                                     UserProfile& profile = hub->GetUserProfile();
                                     profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), amount));
                                   }
                                   RewardPopup* popup = self.Get();
                                   if (!popup) return;
                                   popup->shownCoins = gold::Add(popup->shownCoins, amount);
                                   if (popup->hudCoins)
                                     popup->hudCoins->SetText(CommonUtils::ConvertMoney(popup->shownCoins));
                                   popup->coinsOutstanding--;
                                 },
                                 kCoinSpacingMs)
                           : 0;
  if (launched <= 0) {
    // No coin can fly: the gold is paid all the same.
    PayStraight(GetWorld(), total);
    paying = false;
    co_return;
  }
  // Each landing callback takes one off this count, and the loop below looks again at the end of
  // every frame. It tests self first, because the count belongs to the popup.
  coinsOutstanding = launched;
  while (self && coinsOutstanding > 0) co_await engine::EndOfFrame();
  // One save for the landed coins instead of one per coin. It goes through hubRef because the
  // popup, and with it GetWorld, may no longer be there.
  if (GameMaster* hub = hubRef.Get()) hub->SaveUserProfile();
  if (self) paying = false;
}

// The base call comes first to take the coin counter's starting value. The offer is then worked
// out from the two next hero prices; without an offline system it is the dearer one, so 120 and
// 200 offer 200.
void OfflineGold::OnStartPlayingAnimShow() {
  RewardPopup::OnStartPlayingAnimShow();
  const auto [melee, ranged] = Rewards::NextHeroPrices(GetWorld());
  const Rewards::OfflineRewardSystem* offline = Offline(GetWorld());
  SetGold(offline ? offline->Offer(melee, ranged) : std::max(melee, ranged));
}

void OfflineGold::BeforePay() {
  if (auto* offline = Offline(GetWorld())) offline->Collected();
}

// Unlike the base version this one pays, so the offer is marked as collected before the coins
// leave.
void OfflineGold::OnClickCollect() {
  if (lockButtons) return;
  lockButtons = true;
  BeforePay();
  // The coins leave from the amount on offer.
  engine::ui::Text* amount = goldNum.Get();
  Run(CollectGold(goldEarn, amount ? amount->Get<engine::ui::RectTransform>() : btnCollect.Get()));
}

// Runs before the payment, so the totals reported here do not yet include this reward. The offer
// is taken even when there is no hub to report through.
void OfflineGold::AdPaid() {
  BeforePay();
  GameMaster* hub = Hub(GetWorld());
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  const GeneralGame::PlayerTotals totals{.goldEarned = profile.TotalGoldEarn(),
                                         .goldSpent = profile.TotalGoldSpent(),
                                         .meleeBought = profile.CountItemPurchaseFromGroup("G0"),
                                         .rangedBought = profile.CountItemPurchaseFromGroup("G1")};
  GeneralGame::Analytics::LogEventRewardAdSuccess(hub->CurrentLevel() + 1, kOfflineWhere, totals, MULTIPLIER,
                                                  profile.AlliesFormations());
}

}  // namespace Quorbel
