// The cheat console ("Cheat", a `CheatPopup`), built from the widget kit.
#pragma once

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace Quorbel::templates {

void BuildCheatPopup(engine::GameObject& root);
void RegisterCheatPopup(engine::ViewManager& views);

}  // namespace Quorbel::templates
