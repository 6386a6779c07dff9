// The gold earned while the app was away. A timestamp (whole UTC minutes) is
// stored when the app is paused or quits; the time away is computed at start
// and on each resume, capped, and the popup is due once it reaches the minimum.
// Collecting clears both, so the same time away never pays twice.
//
// Gold that is due and not yet collected is kept: a pause or a quit before the
// player collects it (a full-screen ad on resume pauses the app too) leaves
// the stored time as it is, so the time away only grows up to the cap.
//
// A clock set back before the stored time gives a negative time away, which
// never reaches the minimum; the next pause stores the clock's time again.
#pragma once

#include "engine/scene/component.h"

namespace Quorbel::Rewards {

class OfflineRewardSystem final : public engine::Component {
 public:
  static constexpr const char* OFFLINE_TIMESTAMP = "OfflineTimestamp";
  static constexpr int kCheatDelayMinutes = 3;
  static constexpr const char* kNotificationTitle = "Bonus Reward";
  static constexpr const char* kNotificationBody =
      "Master! Your animals are helping you collected a bonus reward. Come back and claim it now!";

  void SetData(int minOfflineMinutes, int maxOfflineMinutes, float coefficient);
  void CalInterruptTime();
  bool ShouldShowPopup() const { return interruptTime >= minOfflineTime; }
  /// The gold on offer for the next heroes' prices.
  int Offer(int priceMelee, int priceRanged) const;
  /// The offer was paid: no time away is left.
  void Collected();

  int GetOfflineTime() const;
  void SaveOfflineTime(int minutes);
  int NowInMinutes() const;

  int InterruptTime() const { return interruptTime; }
  int MinOfflineTime() const { return minOfflineTime; }
  int MaxOfflineTime() const { return maxOfflineTime; }
  float BalanceCoefficient() const { return balanceCoffi; }

  /// Set by the level from level number 3 on: only then is the reminder scheduled.
  bool IsUnlocked = false;
  bool cheat = false;  // the reminder comes in three minutes

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void StoreTime();
  void ScheduleNotification();

  int interruptTime = 0;  // minutes
  int minOfflineTime = 30;
  int maxOfflineTime = 360;
  float balanceCoffi = 4;
};

}  // namespace Quorbel::Rewards
