// One seat tile of a board. It lights while the player holds a hero whose equal
// stands on it, and the tutorial lifts it onto the "HighLight" render layer.
#pragma once

#include "battle/level/level_item.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Quorbel {

class BoardItem final : public LevelItem {
 public:
  engine::Ref<engine::ParticleSystem> highLightFX;  // shown while the seat is lit; may be none
  engine::Ref<engine::GameObject> tile;             // the tile's visible object

  /// Lights or darkens the seat; an unchanged value does nothing.
  void SetActiveBoard(bool isActive);
  bool IsHighLight() const { return isHighlight; }
  /// Moves the tile onto the render layer "HighLight" (on) or "Default" (off).
  void SetHighLightTutorial(bool isOn);

 private:
  bool isHighlight = false;
};

}  // namespace Quorbel
