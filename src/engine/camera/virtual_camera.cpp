#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

void VirtualCamera::MoveToTop() {
  // One past the latest of this world's cameras: the order belongs to the
  // world, not to the process.
  uint64_t latest = 0;
  for (const VirtualCamera* other : GetWorld().FindObjectsOfType<VirtualCamera>(true))
    if (other != this) latest = std::max(latest, other->liveOrder);
  liveOrder = latest + 1;
}

}  // namespace engine
