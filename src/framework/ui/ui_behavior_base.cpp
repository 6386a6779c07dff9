/*
 * A show destroys the old content, takes a new load number and starts a coroutine, which builds
 * the template under the owner and passes on the stored data. The load number ties each coroutine
 * to its show. The data is read only after the build, so it may be set just after the load starts.
 */
#include "framework/ui/ui_behavior_base.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tervalo::GameFramework {

void UIBehaviorBase::SetGUIByPrefabKey(std::string key) {
  guiPrefabKey = std::move(key);
  OnGUIShow();
}

void UIBehaviorBase::DestroyContent() {
  if (engine::GameObject* content = guiPrefab.Get()) content->Destroy();
  guiPrefab.Reset();
}

void UIBehaviorBase::OnGUIShow() {
  DestroyContent();
  isDoneGUiPrefab = false;
  // Counted before the early returns, so a show that loads nothing also makes an earlier load
  // stale.
  const int load = ++loads;
  if (!_allowLoadGUIPrefab || guiPrefabKey.empty()) return;
  engine::Assets* assets = GetWorld().Service<engine::Assets>();
  if (!assets) {
    engine::LogError(fmt::format("Fail to load gui prefab. More errors: {0}", "no assets to load " + guiPrefabKey));
    return;
  }
  Run(LoadContent(*assets, guiPrefabKey, load));
}

void UIBehaviorBase::OnGUIHide() {
  if (_allowLoadGUIPrefab) DestroyContent();
}

// The key is taken by value because guiPrefabKey may change while the coroutine waits.
engine::Task<> UIBehaviorBase::LoadContent(engine::Assets& assets, std::string key, int load) {
  engine::World& world = GetWorld();
  const engine::Template* build = co_await assets.LoadTemplate(key);
  if (load != loads) co_return;  // a newer show has taken over
  engine::GameObject* content = nullptr;
  if (build && *build) content = &world.Instantiate(key, *build, &Owner());
  guiPrefab = content;
  isDoneGUiPrefab = true;
  if (!content || _data.Empty()) co_return;
  for (auto& component : content->Components())
    if (auto* receiver = dynamic_cast<UI::IGUIBehaviorInterface*>(component.get()); receiver && component->IsAlive()) {
      // Only the first live receiver gets the data.
      receiver->SetDataParam(_data);
      break;
    }
}

}  // namespace Tervalo::GameFramework
