// The templates of the bonus level's HUD and popups and of the fairy's popup,
// built from the widget kit, and their registration with the view manager.
#pragma once

#include "framework/prefab.h"

namespace engine {
class GameObject;
class ViewManager;
}  // namespace engine

namespace Quorbel::templates {

/// The bonus level's HUD (a `BonusHUD` on the root): the level's HUD with the
/// countdown at the top and the end alerts over the middle.
void BuildBonusHud(engine::GameObject& root);
Tervalo::GameFramework::Prefab BonusHudPrefab();
/// The button that follows the fairy, on a HUD's root.
void AddFairyTapTarget(engine::GameObject& hudRoot);
/// The main view's bonus button and, in its place while the player waits, the wait.
void AddBonusGroup(engine::GameObject& holder, engine::GameObject& button);

void BuildFairyPopup(engine::GameObject& root);
void BuildBonusWarning(engine::GameObject& root);
void BuildBonusReward(engine::GameObject& root);
/// Registers "FairyPopup", "BonusWarning" and "BonusReward", each only when
/// no template of that name is there yet.
void RegisterBonusPopups(engine::ViewManager& views);

}  // namespace Quorbel::templates
