// How much the renderer draws: a plain struct that the game fills from its own
// quality presets and hands to `Renderer::SetQuality`.
#pragma once

namespace engine {

struct RenderQuality {
  bool shadows = true;        // hard shadows from the light; off: a soft blob under each caster
  int msaaSamples = 4;        // multisampling of the 3D pass; 0 or 1: none
  float resolutionScale = 1;  // size of the 3D pass against the screen, 0.25 to 1; the 2D quads stay sharp
  bool effects = true;        // particles; off: none are drawn
  int shadowMapSize = 2048;   // texels a side
};

}  // namespace engine
