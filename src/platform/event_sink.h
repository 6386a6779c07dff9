// Where the platform's desktop forms report what they were asked to do (a
// vibration, a link, a notification), one event each. The services layer
// directs the sink to the game's event log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using EventValue = std::variant<int64_t, double, bool, std::string>;

struct EventParam {
  std::string key;
  EventValue value;
};

struct PlatformEvent {
  std::string service;             // "vibration", "links", "notifications"
  std::string name;                // what was asked, such as "one_shot"
  std::vector<EventParam> params;  // in the order they are reported
};

using EventSink = std::function<void(const PlatformEvent&)>;

}  // namespace platform
