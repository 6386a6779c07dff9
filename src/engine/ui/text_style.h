// How a text looks: size, fill, outline and the lip below it, placement in its
// box and how it fits. Sizes are canvas units; the outline and the lip are
// fractions of the size, so a style reads the same at any size.
#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

/// The dark ink of outlines (#261A33).
inline constexpr glm::vec4 kInk{0x26 / 255.0f, 0x1A / 255.0f, 0x33 / 255.0f, 1.0f};

struct TextStyle {
  float size = 60.0f;              // the em, canvas units
  glm::vec4 colour{1.0f};          // the fill
  glm::vec4 outlineColour = kInk;  //
  float outline = 0.11f;           // outline width, a fraction of the size; 0 for none
  float lip = 0.07f;               // the outline repeated this far below (a fraction of the size)
  bool gradient = false;           // a vertical gradient on the fill, top to bottom
  glm::vec4 gradientTop{1.0f};
  glm::vec4 gradientBottom{1.0f};
  glm::vec2 align{0.5f, 0.5f};  // x 0 left .. 1 right, y 0 bottom .. 1 top
  bool wrap = true;             // break lines at spaces to fit the width
  bool shrinkToFit = true;      // a smaller size, down to `minSize`, until the text fits its box
  float minSize = 0.4f;         // a fraction of `size`
  float lineSpacing = 0.95f;    // a fraction of the font's line height

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
