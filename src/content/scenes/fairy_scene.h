// The fairy of a main level: three dragons on one flying body, crossing above
// the gap between the boards.
#pragma once

namespace engine {
class GameObject;
}

namespace Quorbel {
class Fairy;
}

namespace content {

/// Builds the fairy under `levelObject`; it starts hidden until the level starts it.
Quorbel::Fairy& AddFairy(engine::GameObject& levelObject);

}  // namespace content
