/*
 * Passes reminders to the platform's notification service and clears them when the player returns.
 * Initialize has to succeed first: it registers the channels and opens the way for
 * ScheduleNotification. From then on each resume reports the notification that opened the app, if
 * there is one, and cancels what is still scheduled.
 */
#include "core/rewards/notification_helper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/notifications.h"

namespace Quorbel::Rewards {

const char* ChannelName(ChannelID id) {
  // The same text registers a channel and groups its notifications, so both uses must go through
  // this function.
  return id == ChannelID::OfflineGold_Channel ? "OfflineGold_Channel" : "DailyReward_Channel";
}

platform::Notifications* NotificationHelper::Platform() const { return GetWorld().Service<platform::Notifications>(); }

void NotificationHelper::Initialize(std::function<void(int, const std::string&)> onOpened) {
  // Returning before the flag is set lets a later call succeed once the channels are filled in.
  if (channels.empty()) return;
  if (initialized) {
    engine::LogError("NotificationsManager already initialized.");
    return;
  }
  onTrackingOpenViaPN = std::move(onOpened);
  if (platform::Notifications* service = Platform())
    for (const ChannelInfo& channel : channels)
      service->RegisterChannel(ChannelName(channel.ChannelID), channel.Name, channel.Description);
  // Has to come before the next call, which does nothing while the flag is false; the callback is
  // stored earlier for the same call.
  initialized = true;
  TrackingAndCancelAllNotifications();
  granted = true;
}

int NotificationHelper::ScheduleNotification(const std::string& title, const std::string& body, double localSeconds,
                                             ChannelID channel) {
  // The switch starts off, so requests are refused until UpdateNotificationSetting turns it on.
  if (!initialized || !granted || !isNotificationOn) return -1;
  platform::Notifications* service = Platform();
  if (!service) return -1;
  const int id = service->Schedule({.title = title,
                                    .body = body,
                                    .group = ChannelName(channel),
                                    .localSeconds = localSeconds,
                                    .smallIcon = kDefaultSmallIcon,
                                    .largeIcon = kDefaultLargeIcon});
  engine::LogInfo(fmt::format("ScheduleNotification at {} with ID {}", platform::LocalTimeText(localSeconds), id));
  return id;
}

void NotificationHelper::TrackingAndCancelAllNotifications() {
  if (!initialized) return;
  platform::Notifications* service = Platform();
  if (!service) return;
  // Calling an empty std::function throws, hence the check on the callback.
  if (auto opened = service->OpenedBy(); opened && onTrackingOpenViaPN) onTrackingOpenViaPN(opened->id, opened->title);
  service->CancelAllScheduled();
}

void NotificationHelper::OnApplicationPause(bool paused) {
  if (!paused) TrackingAndCancelAllNotifications();
}

}  // namespace Quorbel::Rewards
