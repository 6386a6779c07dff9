/*
 * Each request goes to the sink first, if one is set, and only `Show` then goes on to run a
 * program, so the sink sees a notification even where nothing can display it.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/core/log.h"
#include "platform/desktop/process.h"

namespace platform {

bool DesktopNotifications::Available() const { return FindProgram(notifier).has_value(); }

// True means that the notifier was started, not that it showed anything: `LetProgramRun` drops its
// exit status.
bool DesktopNotifications::Show(std::string_view title, std::string_view body) {
  if (sink) sink({"notifications", "show", {{"title", std::string(title)}, {"body", std::string(body)}}});
  auto program = FindProgram(notifier);
  if (!program) return false;
  // "--" ends the options: a title that starts with '-' stays a title
  auto started = StartProgram({*program, "--app-name=" + appName, "--", std::string(title), std::string(body)});
  if (!started) {
    engine::LogWarning("Notifications: " + started.Error());
    return false;
  }
  LetProgramRun(*started);
  return true;
}

void DesktopNotifications::RegisterChannel(std::string_view id, std::string_view name, std::string_view description) {
  if (sink)
    sink({"notifications",
          "channel",
          {{"id", std::string(id)}, {"name", std::string(name)}, {"description", std::string(description)}}});
}

int DesktopNotifications::Schedule(const ScheduledNotification& notification) {
  // Counts on with or without a sink, and cancelling does not wind it back, so a reminder
  // scheduled after `CancelAllScheduled` still gets a new id.
  const int id = nextId++;
  if (sink)
    sink({"notifications",
          "schedule",
          {{"id", static_cast<int64_t>(id)},
           {"title", notification.title},
           {"body", notification.body},
           {"channel", notification.group},
           {"at", LocalTimeText(notification.localSeconds)}}});
  return id;
}

void DesktopNotifications::CancelAllScheduled() {
  if (sink) sink({"notifications", "cancel_all", {}});
}

}  // namespace platform
