// Where a UI object stands: a rectangle placed inside its parent's rectangle by
// anchors, a pivot, an anchored position and a size delta. Canvas units, y up,
// as on a 1080-wide portrait canvas.
//
// The anchors are fractions of the parent's rectangle; where anchorMin and
// anchorMax meet, sizeDelta is the size, and where they stretch, sizeDelta is
// added to the stretched size. The pivot (fractions of the own rectangle) is
// the point that anchoredPosition places, and the point about which the
// object's Transform scales and turns (localScale x and y, the turn about z).
// The Transform's position is not used by the UI.
//
// The UI system computes every rectangle once per frame, before routing the
// pointer and before drawing; what a handler changes shows in the next pass.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  /// Grown about its centre to at least `atLeast` each way.
  Rect GrownTo(glm::vec2 atLeast) const;
  bool operator==(const Rect&) const = default;
};

/// The rectangle of a child inside a parent rectangle, in the parent's space.
Rect PlaceInParent(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  bool ignoreLayout = false;  // layout groups leave this child where it is

  /// Fills the parent, less `inset` (left, top, right, bottom).
  RectTransform& Stretch(glm::vec4 inset = glm::vec4(0.0f));
  /// Anchors and pivot at one point of the parent, e.g. {0.5, 1} for top centre.
  RectTransform& AnchorAt(glm::vec2 point);
  RectTransform& SetSize(glm::vec2 size) {
    sizeDelta = size;
    return *this;
  }
  RectTransform& SetPosition(glm::vec2 position) {
    anchoredPosition = position;
    return *this;
  }

  // ---- computed by the layout pass ------------------------------------------
  /// The rectangle in the object's own space, whose origin is the pivot.
  const Rect& LocalRect() const { return localRect; }
  glm::vec2 Size() const { return localRect.size; }
  /// Own space to canvas space.
  const glm::mat3& ToCanvas() const { return toCanvas; }
  glm::vec2 LocalToCanvas(glm::vec2 local) const;
  glm::vec2 CanvasToLocal(glm::vec2 canvas) const;
  /// The bounding box of the rectangle in canvas units.
  Rect CanvasBounds() const;
  /// The root canvas this object was last laid out under, or null.
  Canvas* RootCanvas() const;

  /// Sets the computed placement; the layout pass calls this.
  void SetPlacement(const Rect& local, const glm::mat3& matrix, Canvas* canvas);

 private:
  Rect localRect;
  glm::mat3 toCanvas{1.0f};
  Ref<Canvas> rootCanvas;
};

}  // namespace engine::ui
