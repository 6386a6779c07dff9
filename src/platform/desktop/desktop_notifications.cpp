#include "platform/desktop/desktop_notifications.h"

#include "engine/core/log.h"
#include "platform/desktop/process.h"

namespace platform {

bool DesktopNotifications::Available() const { return FindProgram(notifier).has_value(); }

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

}  // namespace platform
