// The base of view content that works for the game flow (the main game view,
// the result view): it keeps the `Game` that the view's data brings.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/ui/view_data.h"

namespace Tervalo::GameFramework::UI {

class UIContent : public engine::Component, public IGUIBehaviorInterface {
 public:
  void SetDataParam(const ViewData& data) override { OnDataLoaded(data); }

  /// The game, or null when the data's first element is not a `G` (or is gone).
  template <class G = ::Game>
  G* GetGame() const {
    return dynamic_cast<G*>(game.Get());
  }
  template <class G = ::Game>
  void SetGame(G* value) {
    game = value;
  }

  /// The game flow hides the view that shows this content.
  virtual void OnHideView() {}

 protected:
  /// Keeps the data's game. Subclasses call this first, then take the level.
  virtual void OnDataLoaded(const ViewData& data) { game = data.game; }

 private:
  engine::Ref<engine::Component> game;
};

}  // namespace Tervalo::GameFramework::UI
