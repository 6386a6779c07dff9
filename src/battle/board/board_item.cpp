/*
 * Switches two independent highlights of a seat tile: a particle effect, guarded by the remembered
 * state, and a render layer, whose number is looked up by name through the level the tile is
 * registered with.
 */
#include "battle/board/board_item.h"

#include "battle/level/level.h"
#include "engine/scene/game_object.h"

namespace Quorbel {

void BoardItem::SetActiveBoard(bool isActive) {
  if (isActive == isHighlight) return;
  isHighlight = isActive;
  engine::ParticleSystem* fx = highLightFX.Get();
  if (!fx) return;
  if (isActive) {
    fx->Play();
  } else {
    fx->Stop(engine::ParticleStop::StopEmitting);
  }
}

void BoardItem::SetHighLightTutorial(bool isOn) {
  Level* owner = level.Get();
  engine::GameObject* target = tile ? tile.Get() : &Owner();
  if (!owner) return;
  const int layer = owner->GetLayer(isOn ? "HighLight" : "Default");
  if (layer >= 0) target->layer = layer;
}

}  // namespace Quorbel
