// What the UI draws: a `Graphic` paints quads in its own rectangle, and is what
// the pointer hits (when `raycastTarget`). The UI system walks the canvases in
// draw order each frame and hands each graphic a `UiPainter`, which takes
// quads in the graphic's own space (canvas units, y up, origin at the pivot)
// and writes them to the draw list in screen pixels, with the alpha, grey and
// clip of the tree around it.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/render/image_store.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Canvas;
class UiSystem;

/// A quad in a graphic's own space: corners top-left, top-right, bottom-right,
/// bottom-left; uv 0..1 from the top left of the image.
struct UiQuad {
  glm::vec2 pos[4];
  glm::vec2 uv[4];
};

/// A quad for a rectangle and a uv box (u0, v0 at the top left; u1, v1).
UiQuad RectQuad(const Rect& rect, glm::vec4 uv = {0, 0, 1, 1});

class UiPainter {
 public:
  UiPainter(DrawList2D& list, UiSystem& ui) : list(list), ui(ui) {}

  void Add(const UiQuad& quad, glm::vec4 colour, ImageId image);
  void Add(const UiQuad& quad, const glm::vec4 (&colours)[4], ImageId image);
  /// Pixels per unit of the graphic's own space (its canvas scale).
  float PixelScale() const;
  UiSystem& Ui() { return ui; }
  DrawList2D& List() { return list; }

  // ---- set by the UI system for each graphic ----
  const RectTransform* node = nullptr;
  const Canvas* canvas = nullptr;
  float alpha = 1.0f;
  bool grey = false;
  int clip = -1;

 private:
  DrawList2D& list;
  UiSystem& ui;
};

class Graphic : public Component {
 public:
  glm::vec4 colour{1.0f};  // straight alpha; multiplies what the graphic paints
  bool raycastTarget = true;
  glm::vec2 minHitSize{0.0f};  // the touch area grows about the centre to at least this

  virtual void Paint(UiPainter& painter) = 0;
  /// The touch area in the graphic's own space.
  Rect HitRect() const;
};

/// A touch area that draws nothing: a tap catcher, or a larger touch area.
class HitArea final : public Graphic {
 public:
  void Paint(UiPainter&) override {}
};

}  // namespace engine::ui
