// The templates of the game's HUD and views, built from the widget kit. The
// content layer registers them: the main view's and the result view's content
// under their view names, the HUD as the level's HUD template.
//
// Layout, on the 1080-wide canvas: the board fills the middle of the screen;
// the HUD keeps to a band along the top (level, progress, gold, and a column
// of round buttons at each side) and a band along the bottom (the shop and the
// fight button, with the storage box and the skip button just above it), each
// anchored to its edge, so that a taller screen only widens the gap around the
// board and a wider one only the margins.
#pragma once

#include "framework/prefab.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace Quorbel {
class HUD;
}

namespace Quorbel::templates {

/// The level's HUD (a `HUD` on the root).
void BuildHud(engine::GameObject& root);
/// The same pieces for a HUD of another kind, already on a stretched root.
void BuildHudOn(engine::GameObject& root, HUD& hud);
/// The content of the view "MainGame" (a `MainGameView` on the root).
void BuildMainGameView(engine::GameObject& root);
/// The content of the view "Result" (a `ResultView` on the root).
void BuildResultView(engine::GameObject& root);

/// The pooled pieces the HUD makes on demand.
void BuildHpBar(engine::GameObject& root, bool isEnemy);
void BuildBossHpBar(engine::GameObject& root);
void BuildGoldLabel(engine::GameObject& root);
void BuildPurchaseButton(engine::GameObject& root);
void BuildStorageSlot(engine::GameObject& root);
void BuildProgressIcon(engine::GameObject& root);

/// The HUD as the level's template.
Tervalo::GameFramework::Prefab HudPrefab();
/// Registers the two views' contents under "MainGame" and "Result".
void RegisterViewContents(engine::Assets& assets);

}  // namespace Quorbel::templates
