/*
 * Builds the engine around one world, loads the game's assets into it and steps it frame by frame.
 * The constructor makes the services and systems, Start loads the libraries and opens the first
 * scene, and after that Frame steps the run and Draw shows it. While a full-screen ad card is up,
 * Frame skips the world and only the card gets the press. Drawing collects the UI and the ads in
 * one list, which goes to the renderer along with the world.
 */
#include "app/app.h"

#include <fmt/format.h>

#include "content/scenes.h"
#include "content/services/services_scene.h"
#include "content/services/services_setup.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/particles/effect_library.h"
#include "engine/particles/particle_runner.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_system.h"
#include "engine/physics/pointer_picker.h"
#include "engine/render/image_store.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_system.h"
#include "platform/desktop/sdk/desktop_sdks.h"
#include "platform/desktop/sdk/house_ad_painter.h"
#include "platform/file_system.h"

namespace quorbel {

namespace {
// The sound databases and the file that defines each.
struct SoundFile {
  const char* database;
  const char* file;
};
constexpr SoundFile kSoundFiles[] = {{"Sfx", "sounds/sfx.json"}, {"Music", "sounds/music.json"}};
constexpr int kSpritePrefetchThreads = 2;  // rasterise the UI's pictures while the first scenes load
}  // namespace

// The parameters hide the members of the same name. `options` has been moved from by the time the
// body runs, so the body must read `this->options`.
App::App(AppOptions options, AppPlatform platform) : options(std::move(options)), platform(platform) {
  images = std::make_unique<engine::ImageStore>();
  assets = std::make_unique<engine::Assets>(
      this->options.assetsRoot.empty() ? engine::Assets::DefaultRoot() : this->options.assetsRoot, *images);
  audio = std::make_unique<engine::Audio>(engine::AudioOptions{.useDevice = this->options.audioDevice});
  sdks = std::make_unique<platform::DesktopSdks>(
      platform::DesktopSdkOptions{.dataFolder = platform.files.Root(), .remoteSource = this->options.remoteConfig});
  world = std::make_unique<engine::World>(this->options.seed);
  world->Provide(images.get());
  world->Provide(assets.get());
  world->Provide(audio.get());
  // Systems join the frame loop in this order: animators first, so that a clip's
  // events can start tweens and effects in the same frame.
  animators = std::make_unique<engine::AnimatorSystem>(*world);
  tweens = std::make_unique<engine::Tweener>(*world);
  particles = std::make_unique<engine::ParticleRunner>(*world);
  contacts = std::make_unique<engine::ContactSystem>(*world);
  ui = std::make_unique<engine::ui::UiSystem>(*world, *assets);
  // The banner draws above the game's UI and world: a press on it that the
  // UI left goes to the ad network before world picking sees it.
  world->AddSystem(engine::Phase::Input, [this](float) {
    engine::Input& input = world->input;
    const engine::Pointer& pointer = input.GetPointer(0);
    if (pointer.pressed && !input.PressConsumed(0) && sdks->ads.Press(pointer.position)) input.ConsumePress(0);
  });
  // Made after the banner's input system, so that it joins the loop later and finds a press on the
  // banner already consumed.
  picker = std::make_unique<engine::PointerPicker>(*world);
  sdks->ProvideTo(*world, [this](bool paused) {
    adPaused = paused;
    ApplyPause();
  });
}

App::~App() {
  // Objects go first, while the systems and services they may call still exist. The systems were
  // built on the world, so they go before it; the libraries, SDKs, audio, assets and images are
  // left to the members' own destruction after this body.
  world->DestroyAll();
  adPainter.reset();
  renderer.reset();
  picker.reset();
  ui.reset();
  contacts.reset();
  particles.reset();
  tweens.reset();
  animators.reset();
  world.reset();
}

bool App::Start(std::string* error) {
  // A local text, since the caller may pass no `error`; it is copied out only on a failure.
  std::string fault;
  if (!assets->LoadCatalogue(&fault)) {
    if (error) *error = fault;
    return false;
  }
  assets->PrefetchSprites(kSpritePrefetchThreads);
  for (const SoundFile& sound : kSoundFiles) {
    if (!audio->LoadDatabaseFile(sound.database, assets->Root() / sound.file, &fault)) {
      if (error) *error = fault;
      return false;
    }
  }
  auto clips = std::make_unique<engine::ClipLibrary>();
  if (!clips->LoadFolder(*assets, "clips", &fault)) {
    if (error) *error = fault;
    return false;
  }
  clipLibrary = std::move(clips);
  world->Provide(clipLibrary.get());
  auto effectLibrary = std::make_unique<engine::EffectLibrary>();
  if (!effectLibrary->LoadFolder(*assets, "effects", &fault)) {
    if (error) *error = fault;
    return false;
  }
  effects = std::move(effectLibrary);
  world->Provide(effects.get());
  models = std::make_unique<engine::ModelLibrary>(*assets);
  world->Provide(models.get());
  portraits = std::make_unique<engine::PortraitCache>(*images);
  world->Provide(portraits.get());

  // The libraries are in the world by now, and the services are built before the boot object, so
  // the first scene can find both.
  content::RegisterScenes(*world);
  StartServices();
  world->Instantiate("Boot", [](engine::GameObject& root) { content::StartFirstScene(root); });
  return true;
}

void App::Frame(float seconds, glm::ivec2 screenSize) {
  screen = screenSize;
  world->input.SetScreenSize(screen);
  sdks->ads.SetScreenSize(screen);
  sdks->BeforeFrame(seconds);
  if (sdks->ads.Card()) return FrameBehindCard();
  // The game keeps clear of the banner, as a phone's layout would.
  ui->screenInset = {0, 0, 0, sdks->ads.BannerUp() ? sdks->ads.BannerRect().w : 0.0f};
  // The UI lays itself out as it routes the pointer, the first thing the step does.
  world->Step(seconds);
  audio->Update(world->time.unscaledDeltaTime);
}

engine::Renderer* App::GetRenderer() {
  // A failed creation is remembered, so the error is logged once and not at each draw; this run
  // does not try again.
  if (!renderer && !rendererFailed) {
    std::string error;
    renderer = engine::Renderer::Create(*images, &error);
    if (!renderer) {
      rendererFailed = true;
      engine::LogError("Cannot draw: " + error);
    }
  }
  return renderer.get();
}

App::DrawResult App::Draw(glm::ivec2 screenSize) {
  engine::Renderer* r = GetRenderer();
  if (!r) return {};
  ui->BuildDrawList(uiDrawList, screenSize);
  // Painted after the UI has filled the list, so that the ads lie on top of it.
  PaintAds(screenSize);
  r->quality = displayQuality;
  r->Draw(world.get(), uiDrawList, screenSize);
  return {r->Stats().drawCalls, r->Stats().triangles};
}

engine::Image App::DrawToImage(glm::ivec2 size, DrawResult* result) {
  engine::Renderer* r = GetRenderer();
  if (!r) return {};
  ui->BuildDrawList(uiDrawList, size);
  PaintAds(size);
  r->quality = displayQuality;
  engine::Image image = r->DrawToImage(world.get(), uiDrawList, size);
  if (result) *result = {r->Stats().drawCalls, r->Stats().triangles};
  return image;
}

void App::SetPaused(bool paused) {
  osPaused = paused;
  ApplyPause();
}

// Gives the platform's pause alone. The desktop loop makes no frames while this is true, so if an
// ad's pause counted too, its card would get no frames and no presses.
bool App::Paused() const { return osPaused; }

void App::ApplyPause() {
  // The game stands still while either the platform or a full-screen ad holds it.
  const bool paused = osPaused || adPaused;
  // When the app goes to the background during an ad, closing the ad clears `adPaused` but
  // `osPaused` still holds, so nothing changes here until the platform resumes.
  if (paused == world->Paused()) return;
  world->SetPaused(paused);
  audio->SetPaused(paused);
}

void App::Quit() {
  SetPaused(true);  // a phone pauses an app before it ends it
  world->Quit();
}

// ---- the outside services ---------------------------------------------------------

void App::StartServices() {
  content::BuildServicesScene(*world, {.clock = platform.clock,
                                       .files = platform.files,
                                       .preferences = platform.preferences,
                                       .vibrator = platform.vibrator,
                                       .links = platform.links,
                                       .notifications = platform.notifications,
                                       .assets = *assets,
                                       .renderQuality = displayQuality});
}

void App::FrameBehindCard() {
  engine::Input& input = world->input;
  // The world's step does not run here, so the input's frame is begun by hand before the pointer
  // is read.
  input.BeginFrame();
  const engine::Pointer& pointer = input.GetPointer(0);
  if (pointer.pressed) sdks->ads.Press(pointer.position);
}

void App::PaintAds(glm::ivec2 size) {
  if (!adPainter) adPainter = std::make_unique<platform::HouseAdPainter>(*assets, ui->Fonts());
  // An offscreen image may differ in size from the window, so the ads are given this size; the
  // next Frame sets the screen's size again.
  sdks->ads.SetScreenSize(size);
  adPainter->Paint(sdks->ads, uiDrawList);
}

platform::EventSink App::EventSink() { return sdks->events.Sink(); }

}  // namespace quorbel
