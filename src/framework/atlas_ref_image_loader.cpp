/*
 * Runs the load as a task and puts the sprite into the image on the same object when it arrives.
 */
#include "framework/atlas_ref_image_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace Tervalo::GameFramework {

void AtlasRefImageLoader::Start() {
  if (!loadManual) Load();
}

void AtlasRefImageLoader::LoadManual() {
  if (loadManual) Load();
}

void AtlasRefImageLoader::Load() {
  // A repeated load counts as not done until it ends in its turn.
  loadDone = false;
  loadStarted = true;
  Run(LoadSprite(spriteAtlas));
}

engine::Task<> AtlasRefImageLoader::LoadSprite(std::string address) {
  engine::Assets* assets = GetWorld().Service<engine::Assets>();
  const engine::Sprite* sprite = assets ? co_await assets->LoadSprite(std::move(address)) : nullptr;
  // This task ends with the component, so it is still here.
  loadDone = true;
  if (!sprite) {
    engine::LogError("Sprite load failed.");
    co_return;
  }
  if (auto* image = Get<engine::ui::Image>()) {
    // The image turns white so that the sprite shows untinted; an alpha of 0.5 from before comes
    // back only when it is not to be reset.
    const float alpha = image->colour.a;
    image->SetSprite(*sprite);
    image->colour = glm::vec4(1.0f);
    if (!shouldResetAlpha) image->colour.a = alpha;
  }
}

void AtlasRefImageLoader::OnDestroy() {
  // An image this component never loaded for keeps its look.
  if (!loadStarted) return;
  if (auto* image = Get<engine::ui::Image>()) {
    image->colour = glm::vec4(0.0f);
    image->sprite = {};
  }
}

}  // namespace Tervalo::GameFramework
