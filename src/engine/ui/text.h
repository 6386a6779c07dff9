// A label: rich text in its rectangle, drawn at the screen's own resolution
// (white with a dark outline unless its style says otherwise). The picture is
// made again only when the text, the style, the box or the canvas scale change.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;  // may hold tags, see rich_text.h
  TextStyle style;

  void SetText(std::string value) { text = std::move(value); }
  /// What a reader sees: the text without its tags.
  std::string Plain() const { return PlainText(text); }

  /// Lays the text out for its box at `pixelsPerUnit` (the painter does this);
  /// the fitted layout, in pixels.
  const TextLayout& Refresh(float pixelsPerUnit);
  const TextLayout& Layout() const { return layout; }

  void Paint(UiPainter& painter) override;
  void OnDestroy() override;

 private:
  struct Key {
    std::string text;
    TextStyle style;
    glm::vec2 box{-1.0f};
    float pixelsPerUnit = 0;
    bool operator==(const Key&) const = default;
  };
  Key laidOut;  // what `layout` was made for
  Key drawn;    // what `image` shows
  TextLayout layout;
  ImageId image = 0;
  glm::vec2 imageSize{0.0f};  // pixels
  glm::vec2 blockOrigin{0.0f};
  std::vector<TextPicture::Spot> spots;
  // Room kept for laying out and drawing again (a figure that counts up), so
  // that a warm label allocates nothing.
  TextWork work;
  TextPicture picture;  // its image holds the pixels the store last handed back
  TextRasterWork rasterWork;
};

}  // namespace engine::ui
