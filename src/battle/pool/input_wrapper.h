// Whether a touch is over the UI, so that a press through a HUD control does not
// pick up the hero behind it.
#pragma once

namespace engine {
class World;
}

namespace Quorbel {

class InputWrapper {
 public:
  /// False when the pointer is not touching; otherwise whether the UI took it
  /// at its last routing. The mouse is pointer 0.
  static bool IsPointerOverUI(engine::World& world, int pointerId);
};

}  // namespace Quorbel
