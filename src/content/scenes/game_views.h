// The game's own views and what the level scenes need from the master data.
// "MainGame" and "Result" load their content (the templates of the ui layer)
// on each show; "DarkenOverlay" covers a level load; "GameLoading" stands
// while the game starts.
#pragma once

namespace engine {
class Assets;
class GameObject;
class ViewManager;
class World;
}  // namespace engine

namespace content {

/// Registers the views' contents and adds the four views; a second call does nothing.
void AddGameViews(engine::ViewManager& views, engine::Assets& assets);

void BuildDarkenOverlay(engine::GameObject& root);
void BuildGameLoading(engine::GameObject& root);

/// Once the hub holds its master database: provides its rows to the world for
/// the battle and registers the level pool's templates for its heroes. Kept on
/// `holder`, an object that lives for the run; false while there is no database.
bool ProvideLevelContent(engine::World& world, engine::GameObject& holder);

}  // namespace content
