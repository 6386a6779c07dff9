// Draws a laid-out text into a picture: the lip, the outline, then the fill
// (flat or a vertical gradient), each line placed by the style's alignment.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

struct TextStyle;

struct TextPicture {
  engine::Image image;
  glm::vec2 blockOrigin{0.0f};  // the top left of the text block inside the image, pixels
  struct Spot {
    int sprite = -1;
    glm::vec2 min{0.0f};  // top left inside the image, pixels
    glm::vec2 size{0.0f};
  };
  std::vector<Spot> sprites;  // where inline sprites go; they are drawn as quads of their own
};

/// The room that drawing a text uses, kept by a label drawn again and again.
struct TextRasterWork {
  struct Placed {
    size_t piece = 0;       // its index in the layout drawn
    int left = 0, top = 0;  // of the fill mask
    FontLibrary::Mask fill, rim;
  };
  std::vector<Placed> placed;
  std::vector<glm::vec4> surface;  // premultiplied colours, rows from the top
};

TextPicture RasteriseText(const TextLayout& layout, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit);
/// The same into `out`, reusing its room (its image's pixels too) and that of `work`.
void RasteriseText(const TextLayout& layout, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
                   TextPicture& out, TextRasterWork& work);

}  // namespace engine::ui
