// Draws a laid-out text into a picture: the lip, the outline, then the fill
// (flat or a vertical gradient), each line placed by the style's alignment.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image_store.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

class FontLibrary;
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

TextPicture RasteriseText(const TextLayout& layout, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit);

}  // namespace engine::ui
