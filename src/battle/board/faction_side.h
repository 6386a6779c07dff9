// Which side a hero fights for, and what dropping a dragged hero did.
#pragma once

#include <cstdint>

namespace Quorbel {

enum class FactionSide : int32_t { ENEMY_SIDE = 0, OUR_SIDE = 1 };

enum class MERGE_RESULT : int32_t {
  MERGE_FAIL = 0,                  // snapped back to its seat
  MERGE_FAIL_MOVE_TO_NEW_POS = 1,  // moved to an empty seat
  MERGE_FAIL_DIFFERENT_HERO = 2,   // dropped on a different hero, snapped back
  MERGE_SUCCESS = 3,               // merged into the next hero of the chain
};

}  // namespace Quorbel
