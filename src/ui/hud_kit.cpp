/*
 * Looks up what it needs on each call and keeps no state between calls. Where a piece is absent,
 * the helpers answer with false, null, an empty optional or silence, so callers must check
 * pointers and optionals before use.
 */
#include "ui/hud_kit.h"

#include "core/hub/game_master.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/asset_manager.h"
#include "framework/sound/sound_helper.h"

namespace Quorbel {

bool SetShown(engine::GameObject* object, bool show) {
  // Compares the object's own flag, not the hierarchy's, so a piece under a hidden parent can
  // still be switched.
  if (!object || object->ActiveSelf() == show) return false;
  object->SetActive(show);
  return true;
}

bool IsShown(const engine::GameObject* object) { return object && object->IsAlive() && object->ActiveInHierarchy(); }

GameMaster* Hub(engine::World& world) { return GameMaster::Instance(world); }

UserProfile* Profile(engine::World& world) {
  GameMaster* hub = Hub(world);
  return hub ? &hub->GetUserProfile() : nullptr;
}

void PlaySfx(engine::World& world, std::string_view name) {
  // Found, never made: a run without its sound helper stays silent.
  if (auto* sound = world.FindObjectOfType<Tervalo::GameFramework::SoundHelper>()) sound->PlaySfx(name);
}

// `id` is taken by value because the coroutine may still need it after the caller's string is
// gone.
engine::Task<const engine::Sprite*> LoadIcon(engine::World& world, std::string id) {
  using Tervalo::GameFramework::AssetManager;
  if (AssetManager* manager = AssetManager::Instance(world)) co_return co_await manager->GetSprite(std::move(id));
  engine::Assets* assets = world.Service<engine::Assets>();
  if (!assets) co_return nullptr;
  const std::string address = std::string(AssetManager::SpritePrefix) + id;
  // An unknown address ends here with null, before any load starts.
  if (!assets->HasSprite(address)) co_return nullptr;
  co_return co_await assets->LoadSprite(address);
}

std::optional<glm::vec2> CanvasCentreOf(const engine::ui::RectTransform& rect) {
  const engine::ui::Canvas* canvas = rect.RootCanvas();
  if (!canvas) return std::nullopt;
  // A rectangle centred at (300, 200) on a canvas centred at (500, 400) gives (-200, -200).
  return rect.CanvasBounds().Center() - canvas->Area().Center();
}

}  // namespace Quorbel
