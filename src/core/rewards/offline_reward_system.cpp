/*
 * Measures the minutes between leaving and resuming, and turns them into a gold offer. A pause or
 * quit stores a timestamp and a resume computes interruptTime from it, which decides both whether
 * the popup is due and how much Offer gives. Collected resets the two together. A stored 0 stands
 * for no timestamp.
 */
#include "core/rewards/offline_reward_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/rewards/notification_helper.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Quorbel::Rewards {

namespace {
constexpr double kMinute = 60;
}

void OfflineRewardSystem::SetData(int minOfflineMinutes, int maxOfflineMinutes, float coefficient) {
  // Offer also divides by this value.
  minOfflineTime = std::max(1, minOfflineMinutes);  // a minimum of 0 would make every start pay
  maxOfflineTime = maxOfflineMinutes;
  balanceCoffi = coefficient;
}

int OfflineRewardSystem::NowInMinutes() const {
  const platform::Clock* clock = GetWorld().Service<platform::Clock>();
  return clock ? static_cast<int>(std::floor(clock->UtcSeconds() / kMinute)) : 0;
}

int OfflineRewardSystem::GetOfflineTime() const {
  const platform::Preferences* prefs = GetWorld().Service<platform::Preferences>();
  return prefs ? prefs->GetInt(OFFLINE_TIMESTAMP, 0) : 0;
}

void OfflineRewardSystem::SaveOfflineTime(int minutes) {
  if (platform::Preferences* prefs = GetWorld().Service<platform::Preferences>()) {
    prefs->SetInt(OFFLINE_TIMESTAMP, minutes);
    (void)prefs->Save();  // a failed write is retried by the save at the next pause
  }
}

void OfflineRewardSystem::CalInterruptTime() {
  const int stored = GetOfflineTime();
  // Without this case the minutes since 1970 would count as time away and be capped to the full
  // maximum.
  if (stored == 0) {
    interruptTime = 0;
    return;
  }
  // With a cap of 360 and a stored 1000, a resume at 1045 gives 45 and one at 1500 gives 360.
  interruptTime = std::min(maxOfflineTime, NowInMinutes() - stored);
  engine::LogInfo("====Offline====Calculate Time: " + std::to_string(interruptTime));
}

int OfflineRewardSystem::Offer(int priceMelee, int priceRanged) const {
  const float away = static_cast<float>(interruptTime) / static_cast<float>(minOfflineTime);
  // Time away of 45 against a minimum of 30 counts 1.5 times; with coefficient 4 and prices 100
  // and 200 that makes 1800. The prices become floats before they are added, so the sum cannot
  // overflow an int.
  const float g = balanceCoffi * away * (static_cast<float>(priceMelee) + static_cast<float>(priceRanged));
  const int offer = gold::FromReal(static_cast<double>(g));
  return offer != 0 ? offer : std::max(priceMelee, priceRanged);
}

void OfflineRewardSystem::Collected() {
  interruptTime = 0;
  SaveOfflineTime(0);
}

void OfflineRewardSystem::StoreTime() {
  // Gold that is due and not collected keeps its stored time.
  if (ShouldShowPopup() && GetOfflineTime() != 0) return;
  const int now = NowInMinutes();
  // Time away below the minimum is overwritten here, so short absences do not add up: 20 minutes
  // and then 15 never reach 30.
  SaveOfflineTime(now);
  engine::LogInfo("====Offline====Save Time: " + std::to_string(now));
}

void OfflineRewardSystem::ScheduleNotification() {
  if (!IsUnlocked) return;
  auto* helper = GetWorld().FindObjectOfType<NotificationHelper>(true);
  const platform::Clock* clock = GetWorld().Service<platform::Clock>();
  if (!helper || !clock) return;
  if (const GameMaster* hub = GetWorld().FindObjectOfType<GameMaster>(true); hub && hub->IsCheatActive()) cheat = true;
  const int minutes = cheat ? kCheatDelayMinutes : minOfflineTime;
  // The helper expects local time, unlike the stored timestamp, which is in UTC minutes.
  helper->ScheduleNotification(kNotificationTitle, kNotificationBody, clock->LocalSeconds() + minutes * kMinute,
                               ChannelID::OfflineGold_Channel);
}

void OfflineRewardSystem::OnApplicationPause(bool paused) {
  if (!paused) {
    CalInterruptTime();
    return;
  }
  StoreTime();
  ScheduleNotification();
}

// A quit stores the time but schedules no reminder of its own.
void OfflineRewardSystem::OnApplicationQuit() { StoreTime(); }

}  // namespace Quorbel::Rewards
