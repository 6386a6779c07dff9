// Popups that pay an amount of gold with two buttons: collect it, or watch a
// rewarded ad for twice as much. Coins fly from the pressed button to the
// popup's gold counter, each crediting its share as it lands; when no coin
// can fly the gold is credited at once. The first accepted press locks both
// buttons; only a failed or skipped ad unlocks them.
//
// `RewardPopup` as it is serves the bonus level ("BonusReward"): its gold was
// credited during the fight, so collecting only closes and the ad adds it
// once more. `OfflineGold` ("OfflineGold") offers the gold earned while away
// and pays it on either button.
//
// An ad's reward is owed whatever happens to the popup meanwhile: when it has
// gone, the gold goes straight to the profile.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class Popup;
class World;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class GameMaster;

namespace Quorbel {

class RewardPopup : public engine::Component {
 public:
  static constexpr int MULTIPLIER = 2;
  static constexpr int kMaxCoins = 10;
  static constexpr int kFewCoins = 5;
  static constexpr int kCoinSpacingMs = 50;

  // ---- set on the template ----------------------------------------------------------
  engine::Ref<engine::ui::Text> goldNum, goldNumX2;
  engine::Ref<engine::ui::RectTransform> hudCoinIcon;
  engine::Ref<engine::ui::Text> hudCoins;  // the popup's own counter, counting up per coin
  engine::Ref<engine::ui::RectTransform> btnX2, btnCollect;

  void SetGold(int gold);
  int GoldEarn() const { return goldEarn; }
  bool IsLocked() const { return lockButtons; }
  bool IsPaying() const { return paying; }

  virtual void OnClickCollect();
  virtual void OnClickClaimX2();
  void OnRVFailed(const std::string& error);

  void Awake() override;

 protected:
  /// Pays `gold` by coins from `from`, then hides the popup.
  engine::Task<> CollectGold(int gold, engine::Ref<engine::ui::RectTransform> from);
  engine::Task<> PlayCoinAnim(int total, engine::Ref<engine::ui::RectTransform> from);
  virtual void OnStartPlayingAnimShow();
  void OnStartPlayingAnimHide();
  /// What the ad pays, into the popup while it lives, else straight to the profile.
  virtual int AdReward() const { return goldEarn; }
  /// Before a payment: the offer is taken.
  virtual void BeforePay() {}
  /// A watched ad's reward is about to be paid.
  virtual void AdPaid() {}
  /// The double button was pressed and the ad is asked for.
  virtual void LogWatch();
  void Close();
  engine::Popup* OwnPopup() const;

  int goldEarn = 0;
  bool lockButtons = false;
  bool paying = false;
  int coinsOutstanding = 0;
  int shownCoins = 0;
};

class OfflineGold final : public RewardPopup {
 public:
  void OnClickCollect() override;

 protected:
  void OnStartPlayingAnimShow() override;
  int AdReward() const override { return MULTIPLIER * goldEarn; }
  void BeforePay() override;
  void AdPaid() override;
  void LogWatch() override {}  // only its success is reported
};

/// Credits `gold` and saves; what a payment falls back to with no coins or no popup.
void PayStraight(engine::World& world, int gold);
void PayStraight(GameMaster& hub, int gold);

}  // namespace Quorbel
