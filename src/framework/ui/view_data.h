// What a view hands the content it loads: the game-flow controller and the
// level the view shows. The framework knows neither type; it carries them as
// component references and lets the game ask for its own types.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// The game-flow controller; defined by the game.
class Game;

namespace Tervalo::GameFramework::UI {

struct ViewData {
  engine::Ref<engine::Component> game;   // expected to be a `Game`
  engine::Ref<engine::Component> level;  // the level, for the main and result views

  /// No element at all: a show with such data keeps the data it had.
  bool Empty() const { return game.Handle().generation == 0 && level.Handle().generation == 0; }
};

/// The receiving side of a view's content: takes the view's data once loaded.
class IGUIBehaviorInterface {
 public:
  virtual ~IGUIBehaviorInterface() = default;
  virtual void SetDataParam(const ViewData& data) = 0;
};

}  // namespace Tervalo::GameFramework::UI
