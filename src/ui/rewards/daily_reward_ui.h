// The daily-reward popup ("DailyReward"): a cell per day of the table (six in
// a grid, the seventh wide below them), each claimed, claimable, next (with
// the countdown to the coming midnight) or later; and the HUD's button that
// opens it, with a badge while a reward waits.
//
// A claim rolls the day's chest (a roll whose chest popup never opened is kept
// and given at the next claim), moves the claim state on, and opens the chest
// popup, which runs this popup's hide action when it closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "ui/hud/hud.h"

namespace engine {
class GameObject;
class Popup;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

namespace Rewards {
class DailyReward;
}

/// One day's cell.
class RewardItem final : public engine::Component {
 public:
  enum class State { CLAIMED, UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, UNCLAIMED_NEXT };
  static constexpr float kPressDelay = 0.25f;  // seconds between the press and the claim

  engine::Ref<engine::ui::Text> dayText;
  engine::Ref<engine::GameObject> rewardClaimed, rewardAvailable, rewardUnavailable, nextReward;
  engine::Ref<engine::ui::Button> uiButton;
  engine::Ref<engine::ui::Image> chestImage;
  engine::Ref<engine::ui::Image> face;                  // the cell's face, tinted by state
  engine::Ref<engine::GameObject> remainingTimeTransf;  // where the countdown stands
  std::function<void(int)> OnClaimReward;

  void SetDay(int value);
  void SetChestType(const std::string& chestName);
  void SetState(State next);
  int Day() const { return day; }
  State GetState() const { return state; }
  void OnClaimButtonPressed();

  void Update(float dt) override;

 private:
  int day = 0;
  State state = State::UNCLAIMED_UNAVAILABLE;
  float pulse = 0;
};

class DailyRewardUI final : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.5f;  // after a claim, before the popup hides

  // ---- set on the template ---------------------------------------------------------
  std::vector<engine::Ref<RewardItem>> rewardItems;  // days 1..7
  engine::Ref<engine::ui::Text> nextRewardTime;      // the countdown
  engine::Ref<engine::GameObject> CheatGroup;

  /// Runs once, when the chest popup of a claim closes.
  std::function<void()> OnHide;

  void Initialize();
  void UpdateUI();
  void OnClaimReward(int day);
  void OnPressedBtnSkip();
  void OnAdd1Day();

  float RemainingSeconds() const { return remainingTimer; }

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  Rewards::DailyReward* Daily() const;
  engine::Popup* OwnPopup() const;
  void CheckRewardItem(RewardItem& item);
  void SetCountdownText();
  engine::Task<> OpenChest(std::string chestId);

  int availableReward = 0;
  int lastReward = 0;
  float remainingTimer = 0;
  float timer = 1;
  bool isClickAvailable = true;
  bool initialized = false;
  bool readyToClaim = false;
};

/// The HUD's daily-reward button.
class BtnDailyReward final : public HudDailyButton {
 public:
  static constexpr int TIME_TO_CHECK_DAILY_REWARD = 5;  // frames between badge checks
  engine::Ref<engine::GameObject> notificationIcon;

  void CheckActive() override;
  void OnPressedButton();
  bool IsRewardReady() const { return isRewardReady; }
  void Update(float dt) override;

 private:
  bool isRewardReady = false;
  int tickTimer = 0;
};

}  // namespace Quorbel
