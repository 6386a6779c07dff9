/*
 * Takes quads from a graphic's own space through canvas space to screen pixels and appends them to
 * the draw list. Node, canvas, alpha, grey and clip must be set before a quad is added, since each
 * one is written with the values of that moment.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

UiQuad RectQuad(const Rect& rect, glm::vec4 uv) {
  const glm::vec2 lo = rect.min, hi = rect.Max();
  return {{{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}},
          {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}}};
}

void UiPainter::Add(const UiQuad& quad, glm::vec4 colour, ImageId image) {
  const glm::vec4 colours[4] = {colour, colour, colour, colour};
  Add(quad, colours, image);
}

void UiPainter::Add(const UiQuad& quad, const glm::vec4 (&colours)[4], ImageId image) {
  Quad2D out;
  bool visible = false;
  for (int i = 0; i < 4; ++i) {
    out.corners[i] = canvas->ToScreen(node->LocalToCanvas(quad.pos[i]));
    out.uv[i] = quad.uv[i];
    out.colour[i] = colours[i];
    out.colour[i].a *= alpha;
    visible = visible || out.colour[i].a > 0.0f;
  }
  // One visible corner is enough, so a fade to transparent still draws.
  if (!visible) return;
  out.image = image;
  out.grey = grey ? 1.0f : 0.0f;
  out.clip = clip;
  list.quads.push_back(out);
}

float UiPainter::PixelScale() const {
  const glm::mat3& m = node->ToCanvas();
  // The root of the determinant averages the two scales: 2 by 0.5 gives 1, and turning changes
  // nothing.
  return canvas->Scale() * std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
}

Rect Graphic::HitRect() const {
  const auto* rect = Get<RectTransform>();
  if (!rect) return {};
  return rect->LocalRect().GrownTo(minHitSize);
}

}  // namespace engine::ui
