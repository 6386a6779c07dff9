#include "app/app.h"

#include <fmt/format.h>

#include "content/scenes.h"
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
#include "engine/render/renderer.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_system.h"

namespace quorbel {

namespace {
// The sound databases and the file that defines each.
struct SoundFile {
  const char* database;
  const char* file;
};
constexpr SoundFile kSoundFiles[] = {{"Sfx", "sounds/sfx.json"}, {"Music", "sounds/music.json"}};
}  // namespace

App::App(AppOptions options, AppPlatform platform) : options(std::move(options)), platform(platform) {
  images = std::make_unique<engine::ImageStore>();
  assets = std::make_unique<engine::Assets>(
      this->options.assetsRoot.empty() ? engine::Assets::DefaultRoot() : this->options.assetsRoot, *images);
  audio = std::make_unique<engine::Audio>(engine::AudioOptions{.useDevice = this->options.audioDevice});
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
  picker = std::make_unique<engine::PointerPicker>(*world);
}

App::~App() {
  world->DestroyAll();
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
  std::string fault;
  if (!assets->LoadCatalogue(&fault)) {
    if (error) *error = fault;
    return false;
  }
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

  content::RegisterScenes(*world);
  world->Instantiate("Boot", [](engine::GameObject& root) { content::StartFirstScene(root); });
  return true;
}

void App::Frame(float seconds, glm::ivec2 screenSize) {
  screen = screenSize;
  world->input.SetScreenSize(screen);
  ui->Layout(screen);
  world->Step(seconds);
  audio->Update(world->time.unscaledDeltaTime);
}

engine::Renderer* App::GetRenderer() {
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
  r->Draw(world.get(), uiDrawList, screenSize);
  return {r->Stats().drawCalls, r->Stats().triangles};
}

engine::Image App::DrawToImage(glm::ivec2 size, DrawResult* result) {
  engine::Renderer* r = GetRenderer();
  if (!r) return {};
  ui->BuildDrawList(uiDrawList, size);
  engine::Image image = r->DrawToImage(world.get(), uiDrawList, size);
  if (result) *result = {r->Stats().drawCalls, r->Stats().triangles};
  return image;
}

void App::SetPaused(bool paused) {
  if (paused == world->Paused()) return;
  world->SetPaused(paused);
  audio->SetPaused(paused);
}

bool App::Paused() const { return world->Paused(); }

void App::Quit() {
  SetPaused(true);  // a phone pauses an app before it ends it
  world->Quit();
}

}  // namespace quorbel
