/*
 * Turns a screen size into a canvas scale, then into the rectangle left after the insets, in
 * canvas units.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine::ui {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
  // A reference side of zero or less would spoil the division below, so it falls back to the fixed
  // scale.
  if (mode == Mode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return pixelScale;
  const glm::vec2 ratio = screen / referenceResolution;
  if (mode == Mode::Expand) return std::max(1e-4f, std::min(ratio.x, ratio.y));
  // In log space, so that halfway between two screens of different shape is halfway in scale.
  const float t = std::clamp(match, 0.0f, 1.0f);
  // Ratios of 2 and 1 with a match of 0.5 give 2^0.5, about 1.41; a plain average would give 1.5.
  const float logScale = std::log2(std::max(ratio.x, 1e-6f)) * (1 - t) + std::log2(std::max(ratio.y, 1e-6f)) * t;
  return std::exp2(logScale);
}

void Canvas::FitScreen(glm::ivec2 size, glm::vec4 covered) {
  screen = size;
  const auto* scaler = Owner().Get<CanvasScaler>();
  scale = scaler ? scaler->ScaleFor(glm::vec2(size)) : 1.0f;
  const glm::vec2 pixels(size);
  const glm::vec4 inset = insetPixels + covered;
  // Insets run left, top, right, bottom, and the origin is at the lower left, so the corner takes
  // x and w.
  area.min = glm::vec2(inset.x, inset.w) / scale;
  area.size = glm::max(glm::vec2(0.0f), pixels - glm::vec2(inset.x + inset.z, inset.y + inset.w)) / scale;
}

bool Canvas::IsRoot() const {
  for (const GameObject* o = Owner().Parent(); o; o = o->Parent())
    if (o->Get<Canvas>()) return false;
  return true;
}

}  // namespace engine::ui
