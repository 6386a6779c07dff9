// The reward popups' templates: the daily reward's week, the chest opening,
// the gold reward (offline gold and the bonus level's), and the HUD's daily
// button. Every panel fits a 3:4 screen (1440 canvas units tall).
#pragma once

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace Quorbel::templates {

void BuildDailyRewardPopup(engine::GameObject& root);
void BuildChestPopup(engine::GameObject& root);
void BuildOfflineGoldPopup(engine::GameObject& root);
void BuildBonusRewardPopup(engine::GameObject& root);
/// The HUD's daily button, under the HUD's slot for it.
void BuildDailyButton(engine::GameObject& slot);
/// Registers the four popups under their names.
void RegisterRewardPopups(engine::ViewManager& views);

}  // namespace Quorbel::templates
