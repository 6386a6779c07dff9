// What the app hands the services layer of a run: the outside things (clock,
// data folder, preferences, vibration, links, notifications), the packaged
// assets, and the render quality that the display settings change. None is
// owned; each outlives the run's objects. The outside SDKs (ads, backend,
// attribution, social, review, reachability) come as world services, provided
// by the app before the services are built.
#pragma once

namespace engine {
class Assets;
struct RenderQuality;
}  // namespace engine

namespace platform {
class Clock;
class FileSystem;
class Links;
class Notifications;
class Preferences;
class Vibrator;
}  // namespace platform

namespace content {

struct ServicesSetup {
  platform::Clock& clock;
  platform::FileSystem& files;
  platform::Preferences& preferences;
  platform::Vibrator& vibrator;
  platform::Links& links;
  platform::Notifications& notifications;
  engine::Assets& assets;
  engine::RenderQuality& renderQuality;  // the app copies it into the renderer before each draw
};

}  // namespace content
