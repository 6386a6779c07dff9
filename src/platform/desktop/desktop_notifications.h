// Shows notifications through `notify-send`, where the desktop has it. The
// desktop has no scheduler of its own: a scheduled reminder is only reported
// to the event log, as its cancellation is.
#pragma once

#include <string>

#include "platform/event_sink.h"
#include "platform/notifications.h"

namespace platform {

class DesktopNotifications final : public Notifications {
 public:
  explicit DesktopNotifications(EventSink sink = {}, std::string appName = "Quorbel",
                                std::string notifier = "notify-send")
      : sink(std::move(sink)), appName(std::move(appName)), notifier(std::move(notifier)) {}

  bool Available() const override;
  bool Show(std::string_view title, std::string_view body) override;
  void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) override;
  int Schedule(const ScheduledNotification& notification) override;
  void CancelAllScheduled() override;

 private:
  EventSink sink;
  std::string appName, notifier;
  int nextId = 1;
};

}  // namespace platform
