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

#include <string_view>

#include <glm/glm.hpp>

#include "framework/prefab.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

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

/// The gold counter at the top right, as the HUD and the views that pay out
/// show it: a pill with a coin at its left end and the amount beside it. A
/// view's own counter is `solid`, so that the HUD's beneath it does not show through.
struct GoldCounter {
  engine::GameObject* object = nullptr;
  engine::ui::RectTransform* coin = nullptr;  // where flying coins land
  engine::ui::Text* amount = nullptr;
};
GoldCounter BuildGoldCounter(engine::GameObject& root, std::string_view amountName, bool solid);

/// The HUD as the level's template.
Tervalo::GameFramework::Prefab HudPrefab();
/// Registers the two views' contents under "MainGame" and "Result".
void RegisterViewContents(engine::Assets& assets);

}  // namespace Quorbel::templates
