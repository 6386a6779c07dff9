// The bonus level's boss as a pool template: the big storm bear, on the
// heroes' rig and clips, flashing at every hit it takes.
#pragma once

#include "engine/assets/assets.h"

namespace Quorbel {

/// The template of the bonus boss (a `BonusBoss` on the root).
engine::Template BonusBossTemplate();

}  // namespace Quorbel
