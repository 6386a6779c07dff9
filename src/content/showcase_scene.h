// A stand-in first scene that shows the engine at work: a lit, animated hero on
// the board, a button that opens a popup, plays a sound and sends coins flying.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildShowcaseScene(engine::World& world);

}  // namespace content
