// A picture in a rectangle: a sprite drawn whole, nine-sliced (its borders keep
// their size while the middle stretches) or filled (a part of it, horizontally
// or as a clock hand sweeps, for bars and timers).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { Horizontal, Radial360 };
  enum class Origin { Left, Right, Top, Bottom };  // where the fill starts; radial fills start at Top..Left

  Sprite sprite;  // image 0 draws a plain colour
  Type type = Type::Simple;
  Fill fill = Fill::Horizontal;
  Origin fillOrigin = Origin::Left;
  float fillAmount = 1.0f;  // 0..1
  bool clockwise = true;    // radial fills
  bool preserveAspect = false;
  bool greyed = false;
  float borderScale = 1.0f;  // nine-slice borders drawn this much larger

  /// Takes the sprite at `address` from the world's assets; false (and the old
  /// sprite kept) when there is none.
  bool SetSprite(std::string_view address);
  /// Sets the sprite and picks sliced drawing when it has borders.
  void SetSprite(const Sprite& value);

  void Paint(UiPainter& painter) override;

  /// The rectangle drawn inside `rect` for a sprite of `spriteSize`, with or
  /// without keeping its aspect.
  static Rect Fitted(const Rect& rect, glm::vec2 spriteSize, bool keepAspect);
};

/// The few quads of one sliced or radially filled picture, held in place: a
/// picture is painted every frame, and this makes nothing on the heap.
class UiQuadRun {
 public:
  static constexpr size_t kCapacity = 9;
  /// Adds `quad`; one past the capacity is left out.
  void push_back(const UiQuad& quad) {
    if (count < kCapacity) quads[count++] = quad;
  }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const UiQuad& operator[](size_t i) const { return quads[i]; }
  const UiQuad* begin() const { return quads.data(); }
  const UiQuad* end() const { return quads.data() + count; }

 private:
  std::array<UiQuad, kCapacity> quads{};
  size_t count = 0;
};

/// Nine quads (fewer where a band has no width) for a sliced sprite. Borders
/// are in canvas units (left, top, right, bottom) and shrink evenly when the
/// rectangle is smaller than the two borders together.
UiQuadRun SlicedQuads(const Rect& rect, glm::vec4 border, glm::vec2 spriteSize, glm::vec4 uv);
/// The part of a rectangle left by a horizontal fill of `amount`.
UiQuad HorizontalFillQuad(const Rect& rect, glm::vec4 uv, float amount, bool fromRight);
/// Triangles (quads with a repeated corner) covering `amount` of a full turn,
/// starting at `origin` and sweeping clockwise or not.
UiQuadRun RadialFillQuads(const Rect& rect, glm::vec4 uv, float amount, Image::Origin origin, bool clockwise);

}  // namespace engine::ui
