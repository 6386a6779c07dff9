// The result of a level of the main game (the view "Result"): won or lost, the
// gold the level earned (the win reward and the fight's gold), and a spinning
// multiplier wheel. The player stops the wheel by watching a rewarded ad (on
// the first levels by a free claim) and receives the earned gold times the
// multiplier under the pointer, or declines. Every way out ends with the next
// level after a win or the same level again after a loss.
//
// `Game` shows the view with [game, level], waits until it registers, then
// calls `SetStatus`, on a retry bonus `SetRetryBonusReward` and `ActiveFxX10`,
// and `InitWheelAndReward`. The first accepted press locks every button; only
// a failed ad unlocks them and spins the wheel again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/ui/ui_content.h"
#include "ui/level_hud.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

namespace Quorbel {

class AutoSpinWheel;

class ResultView final : public Tervalo::GameFramework::UI::UIContent {
 public:
  static constexpr int kSegments = 8;
  static constexpr std::array<int, kSegments> kMultipliers{5, 3, 2, 4, 2, 3, 2, 4};
  static constexpr double kNoThanksDelay = 1.0;  // seconds before "no, thanks" while an ad is ready
  static constexpr int kMaxCoins = 10;           // coins that fly for a payment beyond the earned gold
  static constexpr int kFewCoins = 5;            // and for one that is not
  static constexpr int kCoinSpacingMs = 50;
  static constexpr int kFreeClaimLevels = 1;  // levels 0 and 1 claim for free, where that is on

  // ---- set on the template ---------------------------------------------------------
  engine::Ref<engine::GameObject> WinGroup, LoseGroup;
  engine::Ref<AutoSpinWheel> wheel;
  std::vector<engine::Ref<engine::ui::Text>> multipliers;  // one label per segment
  engine::Ref<engine::ui::Text> rewardedVideoAmount, freeVideoAmount;
  engine::Ref<engine::GameObject> rewardedVideoButton, btnClaimFree, btnNoThanks;
  engine::Ref<engine::ui::Text> earnReward;
  engine::Ref<engine::ui::RectTransform> hudCoinIcon;
  engine::Ref<engine::ui::Text> hudCoins;
  engine::Ref<engine::GameObject> fx_x10;

  // ---- from the game ------------------------------------------------------------------
  void SetStatus(bool isWin);
  /// Segment 0 pays `bonus` in place of its 5, for this result. A bonus below 1
  /// would pay less than the earned gold: it is not offered.
  void SetRetryBonusReward(int bonus);
  /// The retry bonus's effect, when segment 0 holds a bonus.
  void ActiveFxX10();
  bool HasRetryBonus() const { return hasRetryBonus; }
  void InitWheelAndReward();

  // ---- the buttons ----------------------------------------------------------------------
  void OnRVButtonPressed();
  void OnClaimFreeButtonPressed();
  void OnClickNoThanks();
  void OnRVFailed(const std::string& error);

  // ---- what it stands at ------------------------------------------------------------------
  bool IsLevelWin() const { return isLevelWin; }
  int Multiplier() const { return multiplier; }
  int CashEarned() const { return cashEarned; }
  int ShownCoins() const { return fakeUserCoin; }
  bool IsLocked() const { return lockButtons; }
  const std::array<int, kSegments>& MultipliersValue() const { return multipliersValue; }
  /// The set-up has offered the ad (else the free claim).
  bool OffersAd() const { return offersAd; }
  /// The gold a payout at the multiplier under the pointer adds, on top of the earned gold.
  int ExtraGold() const;
  /// A payout's coin animation is under way.
  bool IsPaying() const { return paying; }

  /// After the wheel has turned this frame, so that the offer is the pointer's own.
  void LateUpdate(float dt) override;

 protected:
  void OnDataLoaded(const Tervalo::GameFramework::UI::ViewData& data) override;

 private:
  LevelHud* Level() const { return FindPort<LevelHud>(level); }
  GameHud* Flow() const { return FindPort<GameHud>(GetGame<engine::Component>()); }
  std::string Where() const { return isLevelWin ? "result_win" : "result_lose"; }
  void InitWheel();
  engine::Task<> InitReward();
  void UpdateRVInfo();
  engine::Task<> Payout(bool afterAd);
  engine::Task<> PlayCoinAnim(int totalCashEarn, engine::Ref<engine::ui::Text> from);
  void Finish();

  std::array<int, kSegments> multipliersValue = kMultipliers;
  int multiplier = 0;
  int cashEarned = 0;
  int fakeUserCoin = 0;
  bool isLevelWin = false;
  bool lockButtons = false;
  bool offersAd = true;
  bool paying = false;
  bool hasRetryBonus = false;
  int coinsOutstanding = 0;
  engine::Ref<engine::Component> level;
};

}  // namespace Quorbel
