// Shows notifications through `notify-send`, where the desktop has it.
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

 private:
  EventSink sink;
  std::string appName, notifier;
};

}  // namespace platform
