// The social SDK on the desktop: initialising and each app activation go to
// the event log.
#pragma once

#include "platform/desktop/sdk/event_log.h"
#include "platform/sdk/social.h"

namespace platform {

class DesktopSocial final : public sdk::Social {
 public:
  explicit DesktopSocial(EventLog& events) : events(events) {}

  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> done) override {
    if (!initialized) events.Append("social", "init");
    initialized = true;
    if (done) done();
  }
  void ActivateApp() override { events.Append("social", "activate_app"); }

 private:
  EventLog& events;
  bool initialized = false;
};

}  // namespace platform
