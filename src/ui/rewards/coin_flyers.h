// The coins that fly to a gold counter. The run's flyer manager is used where
// there is one; else one is made on the view manager's coin layer, above the
// popups, so that the reward popups' coins fly whichever scene is loaded.
#pragma once

namespace engine {
class World;
}
namespace Tervalo::GameFramework {
class FlyerManager;
}

namespace Quorbel {

/// The flyer manager of the run, made on first use; null without a view manager.
/// A new one launches coins from its first frame on.
Tervalo::GameFramework::FlyerManager* CoinFlyers(engine::World& world);

}  // namespace Quorbel
