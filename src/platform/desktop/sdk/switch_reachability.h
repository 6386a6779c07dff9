// Reachability on the desktop: what the developer's switch says (`network on|off`
// in the driver); on until switched off.
#pragma once

#include "platform/sdk/reachability.h"

namespace platform {

class SwitchReachability final : public sdk::Reachability {
 public:
  bool IsReachable() const override { return reachable; }
  void Set(bool on) { reachable = on; }

 private:
  bool reachable = true;
};

}  // namespace platform
