// Shows a notification outside the game. When to show one (a chest that is
// ready while the game is away) is the game's business; this only shows it.
#pragma once

#include <string_view>

namespace platform {

class Notifications {
 public:
  virtual ~Notifications() = default;
  /// Whether a notification can reach the user on this machine.
  virtual bool Available() const = 0;
  /// Shows one now; false when it could not be shown.
  virtual bool Show(std::string_view title, std::string_view body) = 0;
};

}  // namespace platform
