#include "app/app.h"

#include <fmt/format.h>

#include "content/scenes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/animation/clip_library.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/image_store.h"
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
  ui = std::make_unique<engine::ui::UiSystem>(*world, *assets);
}

App::~App() {
  world->DestroyAll();
  ui.reset();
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

App::DrawResult App::Draw(glm::ivec2 screenSize) {
  ui->BuildDrawList(uiDrawList, screenSize);
  return {};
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
