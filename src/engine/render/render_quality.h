// How much the renderer spends on a frame. The game fills it from its quality
// presets; the renderer reads it every frame, so a change applies at once.
#pragma once

namespace engine {

struct RenderQuality {
  bool shadows = true;        // shadow map from the light; off: soft blobs under each caster
  int msaaSamples = 4;        // multisampling of the 3D pass: 1 (off), 2 or 4
  float resolutionScale = 1;  // size of the 3D pass against the screen, 0.25..1; the UI stays sharp
  bool effects = true;        // the faint rim light and the hard highlights on glossy parts
  int shadowMapSize = 2048;   // texels a side
  bool outlines = true;       // the dark line round silhouettes
  bool coarseMeshes = false;  // every model drawn by its coarse mesh (the shadow map always is)
};

}  // namespace engine
