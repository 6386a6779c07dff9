// The daily reward: one chest a day along a table of up to seven days. Once a
// day is claimed, the next one can be claimed from the coming local midnight;
// a missed day is neither lost nor skipped; after the last day the table
// starts again at day 1 (a last claimed day beyond the table's end counts as
// the last). The claim bookkeeping lives in the preferences:
//   "LastReward"     the day claimed last (1-based), 0 for none or after a wrap;
//   "LastRewardTime" the next-claim time, as text: the local midnight after the
//                    last claim, in seconds from 1970-01-01 00:00 local time; 0: never;
//   "DayID"          the running number of the claim, for analytics.
//
// Times are seconds of the local wall clock. A next-claim time further away
// than the coming midnight can only come from a clock that was set back after
// a claim; it is brought back to that midnight, so the player waits at most a
// day and no day pays twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace platform {
class Clock;
class Preferences;
}  // namespace platform

namespace Quorbel::Rewards {

class ChestTable;

/// The remote form {"Chest_id": ["C1", ..]}: nullopt when malformed, empty,
/// starting with an empty id, or naming a chest that `chests` lacks.
std::optional<std::vector<std::string>> ParseDailyJson(std::string_view text, const ChestTable* chests);
/// The packaged form: the table's CSV, a row a day (day number, chest id).
std::optional<std::vector<std::string>> ParseDailyCsv(std::string_view text, const ChestTable* chests);

class DailyReward final : public engine::Component {
 public:
  static constexpr const char* kLastReward = "LastReward";
  static constexpr const char* kLastRewardTime = "LastRewardTime";
  static constexpr const char* kDayId = "DayID";
  static constexpr const char* kRemoteKey = "DailyReward";
  static constexpr size_t kMaxDays = 7;
  static constexpr double kDay = 86400;
  static constexpr double kCheatDelay = 5 * 60;  // seconds until the reminder in cheat mode
  static constexpr const char* kNotificationTitle = "Daily Reward";
  static constexpr const char* kNotificationBody =
      "Master! Big daily rewards are awaiting you to collect. Come back and claim them now!";

  /// The table: the remote one when it is usable, else the packaged one.
  void InitData(std::string_view remoteJson, std::string_view packagedCsv, const ChestTable* chests);
  /// Reads the next-claim time from the preferences.
  void InitializeDate();

  /// Sets the last claimed day, the claim number and the claimable day for `now`.
  void CheckRewards(double now);
  /// Claims the claimable day at `now`; false (with an error line) when none is.
  bool Claim(double now);

  /// The chest id of a day (1-based); empty outside the table.
  std::string GetReward(int day) const;
  const std::vector<std::string>& Reward() const { return days; }
  int Days() const { return static_cast<int>(days.size()); }
  bool IsInitialized() const { return isInitialized; }

  /// The local wall clock now, and the local midnight that starts its day.
  double Now() const;
  static double StartOfDay(double localSeconds);
  bool IsFirstTimeOpen() const;
  /// Never claimed, or the next-claim time has come.
  bool IsRewardReady(double now) const;

  int AvailableReward() const { return availableReward; }
  int LastReward() const { return lastReward; }
  int DayId() const { return dayId; }
  /// Whole days by which the next-claim time lay before the last claim.
  int MissedDays() const { return missedDays; }
  double NextDayInSeconds() const { return timeStampNextDay; }
  /// In memory only (the cheat control).
  void SetNextDayInSeconds(double seconds) { timeStampNextDay = seconds; }

  /// The roll of a claim whose chest popup has not opened yet: given at the next claim.
  std::vector<std::string> pendingRoll;
  /// What the next popup to open hands to its chest popup as the hide action
  /// (the level's, when it opens the popup by itself).
  std::function<void()> nextPopupOnHide;
  /// Set by the open popup: gets the claimed chest's id.
  std::function<void(const std::string&)> onClaimReward;
  /// Set by the level once the daily reward is open to the player: only then is
  /// the reminder scheduled.
  bool IsUnlocked = false;
  int pushNotificationHour = 12;
  bool cheat = false;  // the reminder comes in five minutes

  /// The reminder's delivery time for a pause at `now`.
  double NotificationTime(double now) const;
  void ScheduleNotification();
  void OnApplicationPause(bool paused) override;

 private:
  platform::Preferences* Prefs() const;
  double StoredNextDay() const;
  void StoreNextDay();
  /// Brings a next-claim time beyond the coming midnight back to it.
  void HoldToTomorrow(double now);

  std::vector<std::string> days;
  bool isInitialized = false;
  double timeStampNextDay = 0;
  int availableReward = 0;
  int lastReward = 0;
  int dayId = 0;
  int missedDays = 0;
};

}  // namespace Quorbel::Rewards
