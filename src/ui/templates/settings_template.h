// The settings popup ("Settings", a `SettingsView`), built from the widget kit.
#pragma once

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace Quorbel::templates {

void BuildSettingsPopup(engine::GameObject& root);
void RegisterSettingsPopup(engine::ViewManager& views);

}  // namespace Quorbel::templates
