// Draws what the house ad network shows over the game: the banner strip along
// the bottom, the audio logo in the rectangle the game linked, and the
// full-screen card with its close button ("ad:close") and, on a rewarded card,
// the time left before the reward. Made of the UI's own skin and font, and
// appended to the UI's draw list after the game's UI, so it draws on top.
//
// Drawing only reads the network; it may be left out. Text pictures are kept
// in the image store while their text is on screen, and removed with the
// painter.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/draw_list_2d.h"
#include "engine/ui/text_style.h"

namespace engine {
class Assets;
namespace ui {
class FontLibrary;
}
}  // namespace engine

namespace platform {

class HouseAdNetwork;

class HouseAdPainter {
 public:
  HouseAdPainter(engine::Assets& assets, engine::ui::FontLibrary& fonts);
  ~HouseAdPainter();
  HouseAdPainter(const HouseAdPainter&) = delete;
  HouseAdPainter& operator=(const HouseAdPainter&) = delete;

  /// Appends this frame's pictures of `ads` to `target`.
  void Paint(const HouseAdNetwork& ads, engine::DrawList2D& target);

 private:
  struct TextPicture {
    engine::ImageId image = 0;
    glm::vec2 size{0.0f};    // pixels
    glm::vec2 origin{0.0f};  // the text block's top left inside the picture
    glm::vec2 block{0.0f};   // the text block's size
    bool used = false;       // drawn this frame
  };
  using TextKey = std::tuple<std::string, float, int, int, int>;  // text, size, box, pixels per unit

  void PaintBanner(const HouseAdNetwork& ads);
  void PaintAudioLogo(const HouseAdNetwork& ads);
  void PaintCard(const HouseAdNetwork& ads);

  // ---- pieces, in window pixels ------------------------------------------------------
  void Quad(glm::vec4 rect, const glm::vec4 (&colours)[4], engine::ImageId image = 0, glm::vec4 uv = {0, 0, 1, 1});
  void Fill(glm::vec4 rect, glm::vec4 colour);
  void Gradient(glm::vec4 rect, glm::vec4 top, glm::vec4 bottom);
  /// A sprite by address, nine-sliced when it has borders (drawn at `scale`).
  void Sprite(std::string_view address, glm::vec4 rect, glm::vec4 colour = glm::vec4(1.0f));
  /// A text fitted into `box`, placed by the style's alignment.
  void Text(std::string_view text, const engine::ui::TextStyle& style, glm::vec4 box);

  engine::Assets& assets;
  engine::ui::FontLibrary& fonts;
  engine::DrawList2D* list = nullptr;                 // while painting
  float scale = 1;                                    // pixels per canvas unit, while painting
  std::map<TextKey, TextPicture, std::less<>> texts;  // looked up by a view: no string a frame
};

}  // namespace platform
