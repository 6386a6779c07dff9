// Draws a frame with OpenGL ES 3.0: the world seen by its main camera, then the
// UI's quads, with the tutorial's "HighLight" objects in between:
//
//   1. every mesh not on `Layers::kHighLight` (3D pass, scaled and multisampled
//      as `quality` says), with particles;
//   2. the UI quads before `DrawList2D::layerBreak`;
//   3. the HighLight meshes, over a cleared depth buffer;
//   4. the rest of the quads.
//
// It needs a current GL context (the platform's window, or `HeadlessGl`); with
// none, the game simply makes no renderer and runs on. It only reads the world,
// except for the portraits it is asked to draw (see `PortraitCache`).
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
  /// A renderer for the GL context current on this thread, drawing images from
  /// `images` (kept by the caller, alive longer). Null, with the reason in
  /// `error`, when no context is current or a shader fails.
  static std::unique_ptr<Renderer> Create(ImageStore& images, std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  RenderQuality quality;
  glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};  // where no camera draws

  /// Draws into the default framebuffer (the window) of `screen` pixels.
  /// `world` may be null: the UI alone.
  void Draw(World* world, const DrawList2D& ui, glm::ivec2 screen);
  /// Draws into an offscreen framebuffer of `size` pixels and reads it back:
  /// rows from the top, straight alpha.
  Image DrawToImage(World* world, const DrawList2D& ui, glm::ivec2 size);

  /// What the last frame cost.
  const RenderStats& Stats() const;

  struct Impl;

 private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
