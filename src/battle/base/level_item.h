// What a level sees of the things that live in it: boards, seat tiles, heroes,
// arrows, falling objects, the fairy. Items are never ticked by the engine:
// their level calls them, in the order they were registered.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Base {

class Level;

class LevelItem : public engine::Component {
 public:
  bool IsDeleted() const { return isDeleted; }
  /// Marks the item for removal: its level ends it and destroys its object at
  /// the next tick.
  void Deleted() { isDeleted = true; }

  /// Called once, when the item is first registered with `level`.
  virtual void SetLevel(Level* level) {}
  /// Called at every registration, so a pooled item begins again each time it is reused.
  virtual void BeginLevel() {}
  /// One tick of `dt` seconds of level time.
  virtual void UpdateLevel(float dt) {}
  virtual void OnSpeedChange() {}
  virtual void EndLevel() {}

 private:
  bool isDeleted = false;
};

/// An item that knows its level as the concrete level type. The members are
/// defined below the class, so that a game can make them once where its level
/// type is complete (`extern template` where it declares its item base).
template <class TLevel, class TItem>
class LevelItemGeneric : public LevelItem {
 public:
  /// Keeps `newLevel` when it is a `TLevel`; clears the level otherwise.
  void SetLevel(Level* newLevel) override;
  void SetWin();
  void SetLose();
  TLevel* GetLevel() const;

 protected:
  engine::Ref<TLevel> level;  // empty until registered, or with a level of another kind
};

template <class TLevel, class TItem>
void LevelItemGeneric<TLevel, TItem>::SetLevel(Level* newLevel) {
  level = dynamic_cast<TLevel*>(newLevel);
}

template <class TLevel, class TItem>
void LevelItemGeneric<TLevel, TItem>::SetWin() {
  if (TLevel* l = level.Get()) l->SetWin();
}

template <class TLevel, class TItem>
void LevelItemGeneric<TLevel, TItem>::SetLose() {
  if (TLevel* l = level.Get()) l->SetLose();
}

template <class TLevel, class TItem>
TLevel* LevelItemGeneric<TLevel, TItem>::GetLevel() const {
  return level.Get();
}

}  // namespace Base
