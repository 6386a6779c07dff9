/*
 * Turns a laid-out text into straight-alpha RGBA bytes and a list of places for its inline
 * sprites. One pass over the pieces either records a sprite's place or renders glyph masks into
 * kept room; the masks are then stamped on a Surface from back to front. The surface holds
 * premultiplied colours, which are divided by their alpha when the image is written. The version
 * that returns a picture runs the other one with fresh room.
 */
#include "engine/ui/text_raster.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/ui/font_library.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

namespace {

constexpr float kLipShade = 0.75f;     // the lip is the outline colour, darker
constexpr float kSpriteHeight = 0.9f;  // of the ascent, as laid out
constexpr float kSpriteGap = 0.06f;
constexpr float kSpriteSink = 0.12f;  // how far a sprite's bottom sits below the baseline, of its height

/// Premultiplied RGBA, composited front over back, on kept room.
struct Surface {
  int width, height;
  std::vector<glm::vec4>& px;
  Surface(int w, int h, std::vector<glm::vec4>& room) : width(w), height(h), px(room) {
    px.assign(static_cast<size_t>(w) * static_cast<size_t>(h), glm::vec4(0.0f));
  }

  // Takes one colour per row. colourAt gets the canvas row, not the mask's, so a gradient can run
  // over the whole line wherever the mask begins. Pixels outside the canvas are skipped.
  template <class ColourAt>
  void Stamp(const FontLibrary::Mask& mask, int left, int top, ColourAt colourAt) {
    for (int y = 0; y < mask.height; ++y) {
      const int cy = top + y;
      if (cy < 0 || cy >= height) continue;
      const glm::vec4 c = colourAt(cy);
      for (int x = 0; x < mask.width; ++x) {
        const int cx = left + x;
        if (cx < 0 || cx >= width) continue;
        const float a = mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)] /
                        255.0f * c.a;
        if (a <= 0) continue;
        glm::vec4& d = px[static_cast<size_t>(cy) * static_cast<size_t>(width) + static_cast<size_t>(cx)];
        // Half-covered opaque white over opaque black gives 0.5 + 0 * 0.5 = 0.5 in colour and 0.5
        // + 1 * 0.5 = 1 in alpha.
        d = glm::vec4(glm::vec3(c) * a, a) + d * (1.0f - a);
      }
    }
  }

  void ToImage(engine::Image& image) const {
    image.width = width;
    image.height = height;
    image.rgba.resize(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
      const glm::vec4 p = px[i];
      // A pixel with no alpha becomes black, which avoids a division by zero.
      const glm::vec3 straight = p.a > 0 ? glm::vec3(p) / p.a : glm::vec3(0.0f);
      for (int k = 0; k < 3; ++k)
        image.rgba[i * 4 + static_cast<size_t>(k)] =
            static_cast<uint8_t>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255));
      image.rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255));
    }
  }
};

}  // namespace

TextPicture RasteriseText(const TextLayout& layout, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit) {
  TextPicture out;
  TextRasterWork work;
  RasteriseText(layout, style, fonts, pixelsPerUnit, out, work);
  return out;
}

void RasteriseText(const TextLayout& layout, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
                   TextPicture& out, TextRasterWork& work) {
  // Emptied before the early return below, so an empty layout gives an empty picture and not the
  // one drawn before.
  out.image.width = out.image.height = 0;
  out.image.rgba.clear();
  out.blockOrigin = glm::vec2(0.0f);
  out.sprites.clear();
  const float sizePx = style.size * pixelsPerUnit * layout.scale;
  // A wanted outline is at least one pixel wide: 0.11 of 4 pixels is 0.44, which rounds to 0 and
  // is raised to 1. Without an outline there is no lip either.
  const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * sizePx))) : 0;
  const int lip = outline > 0 ? static_cast<int>(std::lround(style.lip * sizePx)) : 0;
  const int pad = outline + 1;
  const int width = static_cast<int>(std::ceil(layout.size.x)) + 2 * pad;
  // A block of 100 by 40 with an outline of 3 and a lip of 2 has a pad of 4 and an image of 108 by
  // 50.
  const int height = static_cast<int>(std::ceil(layout.size.y)) + 2 * pad + lip;
  if (layout.size.x <= 0 || layout.size.y <= 0) return;
  out.blockOrigin = {static_cast<float>(pad), static_cast<float>(pad)};

  auto lineLeft = [&](const TextPiece& piece) {
    const TextLine& line = layout.lines[piece.line];
    // The room a line leaves free is split by align.x: a line of 60 in a block of 100 starts 20
    // pixels in at 0.5.
    return static_cast<float>(pad) + (layout.size.x - line.width) * style.align.x + piece.x;
  };

  // The placed masks keep their room from drawing to drawing; only the first `used` count.
  std::vector<TextRasterWork::Placed>& kept = work.placed;
  size_t used = 0;
  for (size_t index = 0; index < layout.pieces.size(); ++index) {
    const TextPiece& piece = layout.pieces[index];
    const TextLine& line = layout.lines[piece.line];
    if (piece.sprite >= 0) {
      const float ascent = static_cast<float>(fonts.LineMetrics(piece.pixelSize).ascent);
      const float h = ascent * kSpriteHeight;
      const float gap = kSpriteGap * h;
      const float bottom = static_cast<float>(pad) + line.baseline + kSpriteSink * h;
      out.sprites.push_back({piece.sprite, {lineLeft(piece) + gap, bottom - h}, {piece.width - 2 * gap, h}});
      continue;
    }
    // Growing the vector can move its elements, so the reference is taken afterwards and the span
    // over them is made only after the loop.
    if (used == kept.size()) kept.emplace_back();
    TextRasterWork::Placed& p = kept[used++];
    p.piece = index;
    p.left = static_cast<int>(std::lround(lineLeft(piece)));
    p.top = static_cast<int>(std::lround(static_cast<float>(pad) + line.baseline -
                                         static_cast<float>(fonts.LineMetrics(piece.pixelSize).ascent)));
    fonts.Render(piece.text, piece.pixelSize, 0, p.fill);
    if (outline > 0) {
      fonts.Render(piece.text, piece.pixelSize, outline, p.rim);
    } else {
      p.rim.width = p.rim.height = 0;
      p.rim.alpha.clear();
    }
  }
  const auto placed = std::span(kept.data(), used);

  Surface canvas(width, height, work.surface);
  const glm::vec4 lipColour(glm::vec3(style.outlineColour) * kLipShade, style.outlineColour.a);
  if (outline > 0) {
    // Each layer is finished for all pieces before the next one starts; piece by piece, an outline
    // could cover the fill of its neighbour.
    if (lip > 0)
      for (auto& p : placed)
        canvas.Stamp(p.rim, p.left - outline, p.top - outline + lip, [&](int) { return lipColour; });
    for (auto& p : placed)
      canvas.Stamp(p.rim, p.left - outline, p.top - outline, [&](int) { return style.outlineColour; });
  }
  for (auto& p : placed) {
    const TextPiece& piece = layout.pieces[p.piece];
    const TextLine& line = layout.lines[piece.line];
    const bool shaded = style.gradient && !piece.ownColour;
    const float top = static_cast<float>(pad) + line.top, span = std::max(1.0f, line.height);
    canvas.Stamp(p.fill, p.left, p.top, [&](int y) {
      if (!shaded) return piece.colour;
      // With the line's top at 10 and a height of 40, row 20 gives t = 0.25, so three quarters of
      // the top colour.
      const float t = std::clamp((static_cast<float>(y) - top) / span, 0.0f, 1.0f);
      return style.gradientTop * (1 - t) + style.gradientBottom * t;
    });
  }
  canvas.ToImage(out.image);
}

}  // namespace engine::ui
