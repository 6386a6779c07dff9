// The game-flow controller as the framework sees it: a component the game
// defines. The tests stand one in.
#pragma once

#include "engine/scene/component.h"

class Game : public engine::Component {};
