// Clips what its object's subtree draws, and what the pointer can hit there,
// to the object's rectangle (a scroll view's viewport). Nested masks intersect.
#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

class RectMask final : public Component {};

}  // namespace engine::ui
