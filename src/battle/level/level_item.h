// The base of everything the game's level ticks: boards, seat tiles, heroes,
// arrows, falling objects, the fairy.
#pragma once

#include "battle/base/level_item.h"

namespace Quorbel {

class Level;
class LevelItem;

}  // namespace Quorbel

// Made once, in level.cpp, where the level is known.
extern template class Base::LevelItemGeneric<Quorbel::Level, Quorbel::LevelItem>;

namespace Quorbel {

class LevelItem : public Base::LevelItemGeneric<Level, LevelItem> {
 public:
  virtual void SetHighlight(bool isHighlight) {}
  /// Steps what the item plays on the level's clock, after every item has had
  /// its tick: a hero's model, whose clip events time its blows.
  virtual void AnimateLevel(float dt) {}
};

}  // namespace Quorbel
