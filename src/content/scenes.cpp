#include "content/scenes.h"

#include "content/scenes/game_scenes.h"
#include "core/flow/game.h"
#include "engine/scene/world.h"
#include "services/review/request_att.h"

namespace content {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(kPreloadScene, BuildPreloadGlobalServices);
  world.RegisterScene(Game::kLevelScene, BuildMainGameScene);
  world.RegisterScene(Game::kBonusScene, BuildBonusGameScene);
}

void StartFirstScene(engine::GameObject& boot) {
  // The first scene only hands over to the services scene; its object stays, so
  // that the load it starts is not ended with the scene it replaces.
  boot.GetWorld().DontDestroyOnLoad(boot);
  boot.Add<Tervalo::GameFramework::RequestATT>();
}

}  // namespace content
