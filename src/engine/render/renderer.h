// Draws a frame with OpenGL ES 3.0: the world's 3D objects as the main camera
// sees them, then the UI's quads, in this order:
//
//   1. every mesh not on `Layers::kHighLight`, with shadows, outlines and particles;
//   2. the quads of the `DrawList2D` up to its `layerBreak`;
//   3. the HighLight meshes and particles, over a cleared depth buffer;
//   4. the remaining quads.
//
// The renderer only reads the world. It needs a GL context current on this
// thread for its whole life; the game runs without one (and without a renderer).
// It also draws the portraits that the world's `Portraits` service has queued.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image_store.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_stats.h"

namespace engine {

class World;

class Renderer {
 public:
  /// Null, with the reason in `error`, when the current context is not OpenGL
  /// ES 3.0 or a shader does not build. `images` outlives the renderer.
  static std::unique_ptr<Renderer> Create(ImageStore& images, std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void SetQuality(const RenderQuality& quality);
  const RenderQuality& Quality() const;

  /// Draws one frame of `screen` pixels into the framebuffer bound now (the
  /// window's, or a `RenderTarget`'s). `world` and `ui` may be null.
  RenderStats Draw(World* world, const DrawList2D* ui, glm::ivec2 screen);
  const RenderStats& LastStats() const;

  struct Impl;

 private:
  Renderer() = default;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
