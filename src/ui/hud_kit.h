// Small helpers that the HUD and the views share: showing a piece only when
// its visibility differs, the profile and the hub of the run, sprites by
// address, and where a UI rectangle stands relative to its canvas centre (the
// space in which coins fly and hands point).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"

class GameMaster;
class UserProfile;

namespace engine {
struct Sprite;
class World;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Quorbel {

/// Shows or hides `object` when its own visibility differs; false when it did not change.
bool SetShown(engine::GameObject* object, bool show);
inline bool SetShown(const engine::Ref<engine::GameObject>& object, bool show) { return SetShown(object.Get(), show); }
/// Visible in the hierarchy (itself and every parent active).
bool IsShown(const engine::GameObject* object);
inline bool IsShown(const engine::Ref<engine::GameObject>& object) { return IsShown(object.Get()); }

/// The hub of the run (`GameMaster::Instance`).
GameMaster* Hub(engine::World& world);
/// The live profile of the hub.
UserProfile* Profile(engine::World& world);

/// Plays a sound effect of the "Sfx" database through the run's sound helper, where there is one.
void PlaySfx(engine::World& world, std::string_view name);

/// The sprite at "Icons/" + `id`: through the asset manager where there is one,
/// else from the world's assets. Null when it does not load.
engine::Task<const engine::Sprite*> LoadIcon(engine::World& world, std::string id);

/// The centre of a laid-out rectangle relative to its root canvas's centre, in
/// canvas units; none before its first layout.
std::optional<glm::vec2> CanvasCentreOf(const engine::ui::RectTransform& rect);

}  // namespace Quorbel
