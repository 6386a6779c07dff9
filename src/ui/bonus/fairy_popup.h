// The popup that a tap on the fairy opens: gold for a rewarded ad, more for a
// golden fairy and most for an epic one, from the prices of the player's next
// heroes. Declining or collecting closes it and ends the fairy's flight.
//
// The ad's reward is paid however the popup fares meanwhile: when it has gone
// by the time the ad pays, the gold goes straight into the profile.
#pragma once

#include <string>

#include "battle/bonus/bonus_view.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Popup;
}  // namespace engine
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Quorbel {

class FairyPopup final : public engine::Component, public FairyOffer {
 public:
  static constexpr int kCoinFlyer = 0;
  static constexpr int kFewCoins = 5;
  static constexpr int kMaxCoins = 10;
  static constexpr int kCoinSpacingMs = 50;
  static constexpr int kNoMultiplier = -1;  // what the ad reports in place of a multiplier

  // ---- set on the template ----------------------------------------------------------
  engine::Ref<engine::Popup> uiPopup;
  engine::Ref<engine::ui::Text> txtGoldNumber;         // the offer, where the coins start
  engine::Ref<engine::GameObject> cashHUD;             // the popup's own gold counter, shown while paying
  engine::Ref<engine::ui::RectTransform> cashHUDIcon;  // where the coins land
  engine::Ref<engine::ui::Text> txtFakeGoldNumber;
  engine::Ref<engine::GameObject> silverDragon, goldenDragon, epicDragon;

  void Initilized(Fairy& tapped, Level& owner) override;
  /// Shows exactly one of the three pictures.
  void SetupDragons(bool isGolden, bool isEpic);
  /// The offer for a coefficient: (a + b) x it, a and b the next heroes' prices
  /// of the two groups; the dearer of a and b when that comes to 0.
  int InitGold(float goldCoffi) const;
  void OnPressedBtnAds();
  void OnClickNoThanksBtn();
  void OnRewardSuccess();
  void OnRewardFail(const std::string& message);
  engine::Task<> ClaimReward();
  engine::Task<> PlayCoinAnim(int total, engine::Ref<engine::ui::RectTransform> from);
  void Hide();
  /// A popup that goes some other way ends the fairy's flight too.
  void OnDestroy() override;

  int Gold() const { return gold; }
  const std::string& LocationName() const { return locationName; }
  bool IsLocked() const { return lockButton; }
  int ShownGold() const { return fakeUserCoin; }

 private:
  engine::Ref<Fairy> fairy;
  engine::Ref<Level> level;
  int gold = 0;
  std::string locationName = "fairy_reward";
  bool lockButton = false;
  bool paid = false;
  int fakeUserCoin = 0;
  int coinsOutstanding = 0;
};

}  // namespace Quorbel
