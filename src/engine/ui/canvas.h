// The root of a UI tree and how it maps to the screen.
//
// A `Canvas` on a root object is a tree of UI drawn in its `sortOrder` (higher
// draws above and is hit first). Its rectangle is the screen, less
// `insetPixels`, in canvas units: the screen's pixels divided by the scale that
// its `CanvasScaler` picks (no scaler: one unit a pixel). A canvas on an object
// inside another tree with `overrideSorting` draws that subtree in its own sort
// order, above or below the rest; its layout stays with its parents.
//
// `CanvasGroup` fades a subtree (alpha multiplies down the tree), and can stop
// it from being hit or from being interactable.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Picks the canvas scale for a screen, against a reference resolution.
class CanvasScaler final : public Component {
 public:
  enum class Mode {
    MatchWidthOrHeight,  // between fitting the width (match 0) and the height (match 1)
    Expand,              // the whole reference rectangle fits, the canvas grows the other way
    ConstantPixelSize,   // `pixelScale` pixels a unit
  };
  Mode mode = Mode::Expand;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};  // portrait
  float match = 0.0f;
  float pixelScale = 1.0f;

  /// Pixels per canvas unit on a screen of `screen` pixels.
  float ScaleFor(glm::vec2 screen) const;
};

class Canvas final : public Component {
 public:
  int sortOrder = 0;
  bool overrideSorting = false;  // for a canvas inside another tree
  glm::vec4 insetPixels{0.0f};   // left, top, right, bottom of the screen kept free (a banner)

  /// Lays the canvas onto a screen, less `insetPixels` and `covered`: its scale
  /// and rectangle. The UI system calls this.
  void FitScreen(glm::ivec2 size, glm::vec4 covered = glm::vec4(0.0f));

  /// Pixels per canvas unit.
  float Scale() const { return scale; }
  /// The canvas rectangle in canvas units (origin at the screen's lower left).
  const Rect& Area() const { return area; }
  glm::ivec2 Screen() const { return screen; }
  /// Canvas units (y up) to pixels from the top left, and back.
  glm::vec2 ToScreen(glm::vec2 canvas) const {
    return {canvas.x * scale, static_cast<float>(screen.y) - canvas.y * scale};
  }
  glm::vec2 FromScreen(glm::vec2 pixel) const {
    return {pixel.x / scale, (static_cast<float>(screen.y) - pixel.y) / scale};
  }
  /// True when no canvas lies above this one in its tree.
  bool IsRoot() const;

 private:
  float scale = 1.0f;
  Rect area;
  glm::ivec2 screen{0};
};

class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine::ui
