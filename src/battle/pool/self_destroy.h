// A target for an animation event that ends its object: a clip of a one-off
// prop can remove the prop when it is done.
#pragma once

#include "engine/scene/game_object.h"

namespace Quorbel {

class SelfDestroy final : public engine::Component {
 public:
  void DestroySelf() { Owner().Destroy(); }
};

}  // namespace Quorbel
