// One run of the game: the world, its engine services and the game's scenes.
// main.cpp runs it in a window, the driver and the whole-game tests run it with
// a virtual clock; all three step the same frame loop. Ending an App ends the run
// whole, so a test may start another in the same process.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/render_quality.h"
#include "engine/scene/world.h"
#include "platform/event_sink.h"

namespace engine {
class Assets;
class Audio;
class AnimatorSystem;
class ContactSystem;
class EffectLibrary;
class ParticleRunner;
class PointerPicker;
class ClipLibrary;
class ImageStore;
class ModelLibrary;
class PortraitCache;
class Renderer;
struct Image;
class Tweener;
namespace ui {
class UiSystem;
}
}  // namespace engine

namespace platform {
class Clock;
class DesktopSdks;
class HouseAdPainter;
class FileSystem;
class Links;
class Notifications;
class Preferences;
class Vibrator;
}  // namespace platform

namespace quorbel {

struct AppOptions {
  std::filesystem::path assetsRoot;  // empty: `engine::Assets::DefaultRoot()`
  std::string remoteConfig;          // a file or an address; empty: none
  uint64_t seed = 1;
  bool audioDevice = true;  // false: sound runs in silence (tests, the driver)
};

/// The outside things a run reaches. The caller owns them and keeps them alive
/// longer than the App.
struct AppPlatform {
  platform::Clock& clock;
  platform::FileSystem& files;
  platform::Preferences& preferences;
  platform::Vibrator& vibrator;
  platform::Links& links;
  platform::Notifications& notifications;
};

class App {
 public:
  App(AppOptions options, AppPlatform platform);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Loads the packaged assets and opens the first scene. False, with the file
  /// and the fault in `error`, when the assets are broken.
  bool Start(std::string* error);

  /// One frame of `seconds` for a screen of `screen` pixels; input is queued first.
  void Frame(float seconds, glm::ivec2 screen);
  struct DrawResult {
    int drawCalls = 0;
    int triangles = 0;
  };
  /// Draws the frame into the window's framebuffer (its GL context current).
  DrawResult Draw(glm::ivec2 screen);
  /// Draws the frame offscreen and reads it back, rows from the top; empty when
  /// there is no GL context.
  engine::Image DrawToImage(glm::ivec2 size, DrawResult* result = nullptr);
  engine::Renderer* GetRenderer();

  /// The app went to the background (true) or came back. A full-screen ad
  /// pauses the game too, without this saying so.
  void SetPaused(bool paused);
  bool Paused() const;
  /// The app quits: the game saves what it must.
  void Quit();

  engine::World& World() { return *world; }
  engine::Assets& Assets() { return *assets; }
  engine::ui::UiSystem& Ui() { return *ui; }
  engine::Audio& Audio() { return *audio; }
  const AppPlatform& Platform() const { return platform; }
  glm::ivec2 Screen() const { return screen; }

  // ---- the outside services ----------------------------------------------------
  /// The desktop forms of the outside SDKs: the house ad network (with its fill
  /// switch), reachability, the backend, attribution, social and review, and
  /// the event log `events.jsonl` in the data folder.
  platform::DesktopSdks& Sdks() { return *sdks; }
  /// A sink into the event log, for the platform's desktop forms (vibration,
  /// links, notifications). It must not outlive the App.
  platform::EventSink EventSink();

 private:
  void StartServices();
  /// A frame behind a full-screen card: the game stands still, and the card
  /// alone hears the pointer.
  void FrameBehindCard();
  void PaintAds(glm::ivec2 size);
  void ApplyPause();

  AppOptions options;
  AppPlatform platform;
  glm::ivec2 screen{540, 960};
  engine::DrawList2D uiDrawList;

  // Declared in the order they are made; the world is emptied first when the
  // run ends, while the services its objects call on the way out still stand.
  std::unique_ptr<engine::ImageStore> images;
  std::unique_ptr<engine::Assets> assets;
  std::unique_ptr<engine::Audio> audio;
  std::unique_ptr<platform::DesktopSdks> sdks;  // outlives the world's objects, which call it
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::AnimatorSystem> animators;
  std::unique_ptr<engine::Tweener> tweens;
  std::unique_ptr<engine::ParticleRunner> particles;
  std::unique_ptr<engine::ContactSystem> contacts;
  std::unique_ptr<engine::PointerPicker> picker;  // after the UI, which takes the presses it can
  std::unique_ptr<engine::EffectLibrary> effects;
  std::unique_ptr<engine::ClipLibrary> clipLibrary;
  std::unique_ptr<engine::ModelLibrary> models;      // before the portraits: queued ones read their models from it
  std::unique_ptr<engine::PortraitCache> portraits;  // drawn by the renderer, a few a frame
  std::unique_ptr<engine::Renderer> renderer;        // made at the first draw, in the drawing context
  bool rendererFailed = false;

  // ---- the outside services ----
  engine::RenderQuality displayQuality;                 // as the quality presets set it
  std::unique_ptr<platform::HouseAdPainter> adPainter;  // made at the first draw
  bool osPaused = false;                                // the platform's pause
  bool adPaused = false;                                // a full-screen card's
};

}  // namespace quorbel
