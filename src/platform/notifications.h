// Notifications outside the game: one shown now, or local notifications
// scheduled for a later time, which the game cancels when it comes back. When
// to show one (a chest that is ready while the game is away) is the game's
// business; this only shows and schedules them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A reminder to deliver later, at a time on the local wall clock.
struct ScheduledNotification {
  std::string title;
  std::string body;
  std::string group;        // the channel it goes through
  double localSeconds = 0;  // seconds since 1970-01-01 00:00 local time; a past time is kept as it is
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badge;
};

/// The notification through which the app was opened.
struct OpenedNotification {
  int id = 0;
  std::string title;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  /// Whether a notification can reach the user on this machine.
  virtual bool Available() const = 0;
  /// Shows one now; false when it could not be shown.
  virtual bool Show(std::string_view title, std::string_view body) = 0;

  // ---- local notifications: a form without them refuses every request ----
  virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) {}
  /// The new notification's id, or -1 when it cannot be scheduled.
  virtual int Schedule(const ScheduledNotification& notification) { return -1; }
  virtual void CancelAllScheduled() {}
  virtual std::optional<OpenedNotification> OpenedBy() const { return std::nullopt; }
};

/// A local time as "2027-03-01T10:00:00".
std::string LocalTimeText(double localSeconds);

}  // namespace platform
