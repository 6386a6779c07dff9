#include "content/scenes.h"

#include "content/scenes/game_scenes.h"
#include "core/flow/game.h"
#include "engine/scene/world.h"

namespace content {

namespace {
/// Loads the first scene once the world runs its first frame.
class Boot final : public engine::Component {
 public:
  void Start() override { Run(Load()); }

 private:
  engine::Task<> Load() { co_await GetWorld().LoadScene(kPreloadScene); }
};
}  // namespace

void RegisterScenes(engine::World& world) {
  world.RegisterScene(kPreloadScene, BuildPreloadGlobalServices);
  world.RegisterScene(Game::kLevelScene, BuildMainGameScene);
  world.RegisterScene(Game::kBonusScene, BuildBonusGameScene);
}

void StartFirstScene(engine::GameObject& boot) {
  boot.GetWorld().DontDestroyOnLoad(boot);
  boot.Add<Boot>();
}

}  // namespace content
