/*
 * Works out the quads of a picture and hands them to the painter, one layout for each way of
 * drawing. Paint picks the area first, then asks a free function for the pieces: up to nine for
 * slices, one for a horizontal fill, a fan of triangles for a radial one. These functions know
 * only rectangles, borders and uv boxes, so they depend on no component state. Positions run y up
 * while uv runs from the top down, and each function has to turn one into the other.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::ui {

namespace {

// The y fraction counts up and v counts down, so fraction 0 reads uv.w, the bottom edge, and
// fraction 1 reads uv.y.
glm::vec2 UvAt(glm::vec4 uv, glm::vec2 fraction) {  // fraction: 0..1 from the lower left of the rectangle
  return {uv.x + (uv.z - uv.x) * fraction.x, uv.w + (uv.y - uv.w) * fraction.y};
}

constexpr float kOctant = std::numbers::pi_v<float> / 4;

/// The point of the square [-1, 1]² that a ray from its centre at `angle` meets.
glm::vec2 SquareEdgePoint(float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  // Dividing by the larger part puts it on ±1: at 45 degrees (0.707, 0.707) becomes (1, 1). The
  // larger part of a unit vector is at least about 0.7, so the divisor stays well off zero.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

bool Image::SetSprite(std::string_view address) {
  auto* assets = GetWorld().Service<Assets>();
  const Sprite* found = assets ? assets->SpriteNow(address) : nullptr;
  if (!found) return false;
  SetSprite(*found);
  return true;
}

void Image::SetSprite(const Sprite& value) {
  sprite = value;
  // Only Simple is changed, so a filled picture stays filled. A Sliced one given a sprite without
  // borders keeps its type, and Paint then draws it whole.
  if (type == Type::Simple && sprite.border != glm::vec4(0.0f)) type = Type::Sliced;
}

Rect Image::Fitted(const Rect& rect, glm::vec2 spriteSize, bool keepAspect) {
  // A side of zero would make the scale below infinite or nothing, so the rectangle is returned as
  // it is.
  if (!keepAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
  // The smaller ratio lets both sides fit: a 100 by 50 sprite in 200 by 200 has ratios 2 and 4,
  // and is drawn 200 by 100 in the middle.
  const float scale = std::min(rect.size.x / spriteSize.x, rect.size.y / spriteSize.y);
  const glm::vec2 size = spriteSize * scale;
  return {rect.Center() - size * 0.5f, size};
}

UiQuadRun SlicedQuads(const Rect& rect, glm::vec4 border, glm::vec2 spriteSize, glm::vec4 uv) {
  // Borders that do not fit shrink evenly, so the corners stay round and whole.
  glm::vec4 b = glm::max(border, glm::vec4(0.0f));
  const float across = b.x + b.z, down = b.y + b.w;
  // Borders of 30 and 50 in a width of 40 become 15 and 25, which leaves the middle band with no
  // width.
  if (across > rect.size.x && across > 0) b.x *= rect.size.x / across, b.z *= rect.size.x / across;
  if (down > rect.size.y && down > 0) b.y *= rect.size.y / down, b.w *= rect.size.y / down;

  const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.Max().x - b.z, rect.Max().x};
  const float ys[4] = {rect.Max().y, rect.Max().y - b.y, rect.min.y + b.w, rect.min.y};  // top down
  const glm::vec2 size = glm::max(spriteSize, glm::vec2(1e-4f));
  // The uv cuts use the borders before shrinking, so a smaller corner still shows the whole corner
  // of the sprite.
  const glm::vec4 bu = border / glm::vec4(size.x, size.y, size.x, size.y);  // the borders in the sprite, 0..1
  const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * bu.x, uv.z - (uv.z - uv.x) * bu.z, uv.z};
  const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * bu.y, uv.w - (uv.w - uv.y) * bu.w, uv.w};

  UiQuadRun quads;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
      quads.push_back(
          {{{xs[col], ys[row]}, {xs[col + 1], ys[row]}, {xs[col + 1], ys[row + 1]}, {xs[col], ys[row + 1]}},
           {{us[col], vs[row]}, {us[col + 1], vs[row]}, {us[col + 1], vs[row + 1]}, {us[col], vs[row + 1]}}});
    }
  return quads;
}

UiQuad HorizontalFillQuad(const Rect& rect, glm::vec4 uv, float amount, bool fromRight) {
  const float t = std::clamp(amount, 0.0f, 1.0f);
  Rect part = rect;
  part.size.x *= t;
  glm::vec4 partUv = uv;
  if (fromRight) {
    part.min.x = rect.Max().x - part.size.x;
    // The uv is cut on the same side as the rectangle, so the picture is uncovered and not
    // squeezed: a quarter from the right of uv 0..1 shows 0.75..1.
    partUv.x = uv.z - (uv.z - uv.x) * t;
  } else {
    partUv.z = uv.x + (uv.z - uv.x) * t;
  }
  return RectQuad(part, partUv);
}

UiQuadRun RadialFillQuads(const Rect& rect, glm::vec4 uv, float amount, Image::Origin origin, bool clockwise) {
  UiQuadRun quads;
  const float t = std::clamp(amount, 0.0f, 1.0f);
  if (t <= 0) return quads;
  float start = 0;
  switch (origin) {
    case Image::Origin::Top:
      start = 2 * kOctant;
      break;
    case Image::Origin::Right:
      start = 0;
      break;
    case Image::Origin::Bottom:
      start = 6 * kOctant;
      break;
    case Image::Origin::Left:
      start = 4 * kOctant;
      break;
  }
  const float sweep = t * 8 * kOctant;
  const float sign = clockwise ? -1.0f : 1.0f;
  auto point = [&](float angle) {
    const glm::vec2 fraction = SquareEdgePoint(angle) * 0.5f + 0.5f;
    return std::pair{rect.min + rect.size * fraction, UvAt(uv, fraction)};
  };
  const glm::vec2 centre = rect.Center();
  const glm::vec2 centreUv = UvAt(uv, {0.5f, 0.5f});
  // Octant edges fall on the corners and the middles of the sides, so between two
  // of them the rim is straight and one triangle covers the piece.
  for (float done = 0; done < sweep - 1e-6f; done += kOctant) {
    // The last piece stops at the sweep: 0.3 of a turn is 2.4 octants, so two whole triangles and
    // one of 0.4.
    const float next = std::min(done + kOctant, sweep);
    auto [a, aUv] = point(start + sign * done);
    auto [b, bUv] = point(start + sign * next);
    quads.push_back({{centre, a, b, b}, {centreUv, aUv, bUv, bUv}});
  }
  return quads;
}

void Image::Paint(UiPainter& painter) {
  const auto* rect = Get<RectTransform>();
  if (!rect) return;
  const bool sliced = type == Type::Sliced && sprite.border != glm::vec4(0.0f);
  // Slicing fills the whole rectangle and ignores preserveAspect, since its middle is there to
  // stretch.
  const Rect area = sliced ? rect->LocalRect() : Fitted(rect->LocalRect(), sprite.size, preserveAspect);
  const bool wasGrey = painter.grey;
  painter.grey = painter.grey || greyed;
  if (sliced) {
    // Border and sprite size grow together, so their ratio and the uv cuts hold: a border of 20 on
    // a sprite of 100 at scale 2 is drawn 40 wide and still cuts at 0.2.
    for (const UiQuad& q : SlicedQuads(area, sprite.border * borderScale, sprite.size * borderScale, sprite.uv))
      painter.Add(q, colour, sprite.image);
  } else if (type == Type::Filled && fill == Fill::Radial360) {
    for (const UiQuad& q : RadialFillQuads(area, sprite.uv, fillAmount, fillOrigin, clockwise))
      painter.Add(q, colour, sprite.image);
  } else if (type == Type::Filled) {
    if (fillAmount > 0)
      painter.Add(HorizontalFillQuad(area, sprite.uv, fillAmount, fillOrigin == Origin::Right), colour, sprite.image);
  } else {
    painter.Add(RectQuad(area, sprite.uv), colour, sprite.image);
  }
  // The painter is shared, so a greyed picture must not leave its grey to whatever is painted
  // next.
  painter.grey = wasGrey;
}

}  // namespace engine::ui
