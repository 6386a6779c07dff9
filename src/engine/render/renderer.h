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
// except for the portraits it is asked to draw: a frame draws a few of those
// queued in the world's `PortraitCache` service.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image_store.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_stats.h"

namespace engine {

class PortraitCache;
class World;
struct Portrait;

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
  glm::vec3 outlineColour{0x26 / 255.0f, 0x1A / 255.0f, 0x33 / 255.0f};
  float outlineWidth = 2.2f;  // pixels on a screen 960 pixels tall; in proportion on others
  float groundHeight = 0;     // the height of the ground that blob shadows lie on

  /// Draws into the default framebuffer (the window) of `screen` pixels.
  /// `world` may be null: the UI alone.
  void Draw(World* world, const DrawList2D& ui, glm::ivec2 screen);
  /// Draws into an offscreen framebuffer of `size` pixels and reads it back:
  /// rows from the top, straight alpha.
  Image DrawToImage(World* world, const DrawList2D& ui, glm::ivec2 size);

  /// Draws every portrait queued in `cache` now (a frame draws a few of the
  /// world's `PortraitCache` by itself).
  void DrawPortraits(PortraitCache& cache);
  /// One portrait, read back: rows from the top, straight alpha.
  Image DrawPortrait(const Portrait& portrait);

  /// What the last frame cost.
  const RenderStats& Stats() const;

  struct Impl;

 private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
