// The game's two reminders, the daily reward and the offline gold, as local
// notifications of the platform. Each is scheduled only when the app goes to
// the background, and every scheduled one is cancelled when it comes back, so
// a reminder is only ever delivered while the player is away. The helper also
// reports the notification through which the app was opened.
//
// Scheduling is refused (-1) before `Initialize`, without channels, and while
// the player's notification switch is off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace platform {
class Notifications;
}

namespace Quorbel::Rewards {

enum class ChannelID { DailyReward_Channel = 0, OfflineGold_Channel = 1 };
const char* ChannelName(ChannelID id);

struct ChannelInfo {
  ChannelID ChannelID = ChannelID::DailyReward_Channel;
  std::string Name;
  std::string Description;
};

class NotificationHelper final : public engine::Component {
 public:
  static constexpr const char* kDefaultSmallIcon = "smallicon";
  static constexpr const char* kDefaultLargeIcon = "largeicon";

  std::vector<ChannelInfo> channels;  // set by the services scene, in order

  /// Registers the channels, reports the opening notification and cancels what
  /// is scheduled. `onOpened` gets the opening notification's id and title.
  void Initialize(std::function<void(int, const std::string&)> onOpened);
  void UpdateNotificationSetting(bool on) { isNotificationOn = on; }
  /// `localSeconds`: the delivery time on the local wall clock (seconds since
  /// 1970-01-01 00:00 local). The id, or -1 when refused.
  int ScheduleNotification(const std::string& title, const std::string& body, double localSeconds, ChannelID channel);
  void TrackingAndCancelAllNotifications();

  bool Initialized() const { return initialized; }
  bool IsGrantedPermission() const { return granted; }
  bool IsNotificationOn() const { return isNotificationOn; }

  void OnApplicationPause(bool paused) override;

 private:
  platform::Notifications* Platform() const;

  std::function<void(int, const std::string&)> onTrackingOpenViaPN;
  bool initialized = false;
  bool granted = false;
  bool isNotificationOn = false;
};

}  // namespace Quorbel::Rewards
