/*
 * Opens what a desktop run needs and drives the game in a window. Open gathers the data folder,
 * its lock, the preferences and the window, or returns null with the reason. Platform lends the
 * parts out by reference, so this object must outlive the App. Run then pumps events, steps and
 * draws until a quit event.
 */
#include "app/desktop_platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/recording_vibrator.h"
#include "platform/desktop/sdl_window.h"
#include "platform/window.h"

namespace quorbel {

namespace {
constexpr double kPausedWait = 0.25;    // seconds a paused game sleeps between looks at its events
constexpr double kLongestFrame = 0.25;  // a longer gap (a drag of the window) counts as this
}  // namespace

struct DesktopPlatform::Parts {
  // Members are destroyed from the last up: the window goes first, the preferences before the
  // files they use, and the lock at the very end.
  std::unique_ptr<platform::InstanceLock> lock;
  std::unique_ptr<platform::DesktopFileSystem> files;
  std::unique_ptr<platform::FilePreferences> preferences;
  platform::DesktopClock clock;
  // The forms report to the running game's event log, once there is one.
  platform::EventSink events;
  platform::EventSink Report() {
    // Looks at `events` when a report comes, so reports made before Run sets the sink are dropped.
    // It keeps `this`, so a Parts must stay where it was made.
    return [this](const platform::PlatformEvent& event) {
      if (events) events(event);
    };
  }
  platform::RecordingVibrator vibrator{Report()};
  platform::DesktopLinks links{Report()};
  platform::DesktopNotifications notifications{Report()};
  std::unique_ptr<platform::Window> window;
};

DesktopPlatform::DesktopPlatform() : parts(std::make_unique<Parts>()) {}
DesktopPlatform::~DesktopPlatform() = default;

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(const DesktopOptions& options, std::string* error) {
  std::unique_ptr<DesktopPlatform> desktop(new DesktopPlatform());
  Parts& p = *desktop->parts;
  const std::filesystem::path folder =
      options.dataDir.empty() ? platform::DefaultDataFolder("quorbel") : options.dataDir;

  auto files = platform::DesktopFileSystem::Open(folder);
  if (!files) {
    *error = files.Error();
    return nullptr;
  }
  p.files = std::move(*files);
  // Taken before the window is opened, so a run that cannot get the folder's lock ends without
  // showing one.
  auto lock = platform::InstanceLock::Acquire(folder);
  if (!lock) {
    *error = lock.Error();
    return nullptr;
  }
  p.lock = std::move(*lock);
  p.preferences = std::make_unique<platform::FilePreferences>(*p.files);

  auto window = platform::OpenDesktopWindow({.size = options.windowSize});
  if (!window) {
    *error = window.Error();
    return nullptr;
  }
  p.window = std::move(*window);
  return desktop;
}

AppPlatform DesktopPlatform::Platform() {
  return {parts->clock, *parts->files, *parts->preferences, parts->vibrator, parts->links, parts->notifications};
}

// Milliseconds of UTC time: 12.5 seconds gives 12500, and two starts within one millisecond share
// a seed.
uint64_t DesktopPlatform::Seed() const { return static_cast<uint64_t>(parts->clock.UtcSeconds() * 1000.0); }

int DesktopPlatform::Run(App& app) {
  platform::Window& window = *parts->window;
  parts->events = app.EventSink();
  double last = parts->clock.MonotonicSeconds();
  for (;;) {
    for (platform::AppEvent event : window.PumpEvents(app.World().input)) {
      switch (event) {
        case platform::AppEvent::Pause:
          app.SetPaused(true);
          break;
        case platform::AppEvent::Resume:
          app.SetPaused(false);
          break;
        case platform::AppEvent::Quit:
          app.Quit();
          // The sink must not outlive the App; it is dropped only after Quit, so reports made
          // while quitting still reach the log.
          parts->events = nullptr;
          return 0;
      }
    }
    if (app.Paused() || window.Minimised()) {
      window.WaitForEvents(kPausedWait);  // no frames and no processor time while away
      // Starts the measure afresh, so that the time away does not count towards the next step.
      last = parts->clock.MonotonicSeconds();
      continue;
    }
    const double now = parts->clock.MonotonicSeconds();
    const float step = static_cast<float>(std::min(now - last, kLongestFrame));
    last = now;
    app.Frame(step, window.Size());
    app.Draw(window.Size());
    window.SwapBuffers();
  }
}

}  // namespace quorbel
