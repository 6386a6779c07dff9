// Rich text: tags in a label's string, and laying it out in lines.
//
// Tags: `<color=#RRGGBB>` or `#RRGGBBAA` … `</color>`; `<size=48>` (canvas
// units) or `<size=80%>` … `</size>`; `<sprite=N>`, the N-th picture of the UI's
// text sprite table (0 is the coin), sized to the line. Anything else that
// looks like a tag is shown as it is. `\n` breaks the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

class FontLibrary;
struct TextStyle;

struct TextSpan {
  std::string text;  // empty for a sprite
  float size = 0;    // canvas units
  glm::vec4 colour{1.0f};
  bool ownColour = false;  // set by a colour tag: drawn flat, without the style's gradient
  int sprite = -1;         // index into the text sprite table, or -1
};

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style);
/// The text without its tags, as a reader sees it (sprites left out).
std::string PlainText(std::string_view source);

/// A run of one span on one line, in pixels from the top left of the text block.
struct TextPiece {
  std::string text;
  int pixelSize = 0;
  float x = 0;
  float width = 0;
  size_t line = 0;
  glm::vec4 colour{1.0f};
  bool ownColour = false;
  int sprite = -1;
};

struct TextLine {
  float width = 0;
  float top = 0;  // from the top of the block
  float height = 0;
  float baseline = 0;  // from the top of the block
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<TextLine> lines;
  glm::vec2 size{0.0f};  // pixels
  float scale = 1.0f;    // the fraction of the style's size that was used
  bool fits = true;
};

/// The room that parsing and laying out use, kept by whoever lays out the same
/// label again and again (a gold figure), so that a warm label allocates nothing.
struct TextWork {
  struct LineBuild {
    float x = 0;
    int ascent = 0, descent = 0, skip = 0;
  };
  std::vector<TextSpan> spans;
  std::vector<glm::vec4> colours;  // the open colour tags
  std::vector<float> sizes;        // the open size tags
  std::vector<LineBuild> lines;
  TextLayout trial;  // a smaller size tried while shrinking to fit
};

/// Parses `source` into `work.spans`, reusing their room.
void ParseRichText(std::string_view source, const TextStyle& style, TextWork& work);

/// Lays out `spans` at `pixelsPerUnit` times their size scaled by `fraction`,
/// wrapping at `maxWidth` pixels when `wrap`. `spriteAspect(i)` gives a text
/// sprite's width over its height.
TextLayout LayOutText(const std::vector<TextSpan>& spans, FontLibrary& fonts, float pixelsPerUnit, float fraction,
                      float maxWidth, bool wrap, float lineSpacing, const std::function<float(int)>& spriteAspect);

/// The same into `layout`, reusing its room and that of `work` (whose spans may be `spans`).
void LayOutText(const std::vector<TextSpan>& spans, FontLibrary& fonts, float pixelsPerUnit, float fraction,
                float maxWidth, bool wrap, float lineSpacing, const std::function<float(int)>& spriteAspect,
                TextLayout& layout, TextWork& work);

/// The largest layout (down to the style's smallest size when it shrinks) that
/// fits a box of `box` pixels.
TextLayout FitText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
                   glm::vec2 box, const std::function<float(int)>& spriteAspect);

/// The same into `best`, reusing its room and that of `work` (whose spans may be `spans`).
void FitText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
             glm::vec2 box, const std::function<float(int)>& spriteAspect, TextLayout& best, TextWork& work);

}  // namespace engine::ui
