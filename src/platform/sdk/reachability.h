// Whether the device has a network connection, as the phone's engine answers
// it. Main thread only; the app owns it and provides it to the world.
#pragma once

namespace platform::sdk {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace platform::sdk
