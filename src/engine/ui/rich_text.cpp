/*
 * Turns marked-up text into spans of one style, breaks the spans into positioned pieces on lines,
 * and searches for the largest scale at which the result fits a box. Parsing needs only the style;
 * layout measures in whole pixel sizes through the font library, so each trial scale is laid out
 * afresh. The versions that take a TextWork reuse its vectors and strings from call to call, and
 * the others wrap them with a temporary one. A span or piece with a sprite number of 0 or more is
 * a picture, and a negative number marks text.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/font_library.h"
#include "engine/ui/text_style.h"

namespace engine::ui {

namespace {

constexpr float kSpriteHeight = 0.9f;  // of the line's ascent
constexpr float kSpriteGap = 0.06f;    // space on each side of a sprite, of its height
// Seven halvings narrow a range of 0.5 to about 0.004 of the full size.
constexpr int kShrinkSteps = 7;        // bisections between the largest and smallest size

bool ParseHexColour(std::string_view hex, glm::vec4& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  // Reads two digits at a time after the '#'. Seven characters give three values and leave alpha
  // at 1; nine give alpha too.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1 + i * 2, hex.data() + 3 + i * 2, value, 16);
    // The end is checked as well, since from_chars is content to stop after one good digit, as in
    // "1g".
    if (error != std::errc() || end != hex.data() + 3 + i * 2) return false;
    c[i] = static_cast<float>(value) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool ParseNumber(std::string_view text, float& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number, so "12px" is refused.
  return error == std::errc() && end == text.data() + text.size();
}

/// Reads the tag at the start of `rest` (which begins with '<'); its length, or 0 when it is no tag.
/// A sprite tag adds its span through `addSpan`.
template <class AddSpan>
size_t ReadTag(std::string_view rest, const TextStyle& style, TextWork& work, AddSpan addSpan) {
  const size_t close = rest.find('>');
  // A length of 0 makes the caller keep the '<' as ordinary text, so "a < b" comes out unchanged.
  if (close == std::string_view::npos) return 0;
  const std::string_view body = rest.substr(1, close - 1);
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq), value = eq == std::string_view::npos ? "" : body.substr(eq + 1);
  if (name == "color" && eq != std::string_view::npos) {
    glm::vec4 c;
    if (!ParseHexColour(value, c)) return 0;
    work.colours.push_back(c);
  } else if (name == "/color") {
    // A closing tag with nothing open is still taken out of the text, but changes nothing.
    if (!work.colours.empty()) work.colours.pop_back();
  } else if (name == "size" && eq != std::string_view::npos) {
    float n = 0;
    if (!value.empty() && value.back() == '%') {
      if (!ParseNumber(value.substr(0, value.size() - 1), n)) return 0;
      // Percentages are of the style's size, not of the tag around them: with a style of 40, 50%
      // is 20 even inside a size of 80.
      n = style.size * n / 100.0f;
    } else if (!ParseNumber(value, n)) {
      return 0;
    }
    work.sizes.push_back(std::max(1.0f, n));
  } else if (name == "/size") {
    if (!work.sizes.empty()) work.sizes.pop_back();
  } else if (name == "sprite" && eq != std::string_view::npos) {
    float n = 0;
    // A negative number is refused because it would mark the span as text. The span is added only
    // after this check, so a bad tag leaves none behind.
    if (!ParseNumber(value, n) || n < 0) return 0;
    TextSpan& span = addSpan();
    span.sprite = static_cast<int>(n);
    span.size = work.sizes.empty() ? style.size : work.sizes.back();
  } else {
    return 0;
  }
  return close + 1;
}

/// The element after the first `used` of `items`, made or reused: back to its
/// defaults, but for the room its text keeps.
template <class T>
T& NextItem(std::vector<T>& items, size_t& used) {
  // Growing the vector may move its items, so a returned reference holds only until the next call.
  if (used == items.size()) items.emplace_back();
  T& item = items[used++];
  // The string is moved out before the reset and put back empty, so its buffer outlives the
  // assignment of defaults.
  std::string text = std::move(item.text);
  item = T{};
  text.clear();
  item.text = std::move(text);
  return item;
}

}  // namespace

void ParseRichText(std::string_view source, const TextStyle& style, TextWork& work) {
  std::vector<TextSpan>& spans = work.spans;
  work.colours.clear();
  work.sizes.clear();
  size_t used = 0;
  auto addSpan = [&]() -> TextSpan& { return NextItem(spans, used); };
  auto append = [&](char c) {
    const float size = work.sizes.empty() ? style.size : work.sizes.back();
    const bool own = !work.colours.empty();
    const glm::vec4 colour = own ? work.colours.back() : style.colour;
    TextSpan* last = used == 0 ? nullptr : &spans[used - 1];
    // Spans are compared by the style in force, not by tags, so a colour opened and closed around
    // nothing leaves the text in one span. A tag colour equal to the style's still counts as
    // different, through ownColour.
    if (!last || last->sprite >= 0 || last->size != size || last->ownColour != own || last->colour != colour) {
      last = &addSpan();
      last->size = size;
      last->colour = colour;
      last->ownColour = own;
    }
    last->text += c;
  };
  for (size_t i = 0; i < source.size();) {
    if (source[i] == '<')
      if (size_t n = ReadTag(source.substr(i), style, work, addSpan)) {
        i += n;
        continue;
      }
    // Reached for plain characters and for a '<' that begins no known tag.
    append(source[i++]);
  }
  // Items left from a longer earlier text are dropped only now, after the ones in use have been
  // refilled.
  spans.resize(used);
}

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style) {
  TextWork work;
  ParseRichText(source, style, work);
  return std::move(work.spans);
}

std::string PlainText(std::string_view source) {
  TextStyle style;
  std::string out;
  // Sprite spans have empty text, so pictures vanish from the plain form.
  for (const TextSpan& span : ParseRichText(source, style)) out += span.text;
  return out;
}

namespace {

/// The token of `text` that starts at `i`: a word, a run of spaces or a line break.
std::string_view TokenAt(std::string_view text, size_t i) {
  // Each branch takes at least one character, so a loop over tokens moves on. "to  be" gives "to",
  // two spaces, "be".
  size_t j = i;
  if (text[i] == '\n') {
    j = i + 1;
  } else if (text[i] == ' ') {
    while (j < text.size() && text[j] == ' ') ++j;
  } else {
    while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
  }
  return text.substr(i, j - i);
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, FontLibrary& fonts, float pixelsPerUnit, float fraction,
                      float maxWidth, bool wrap, float lineSpacing, const std::function<float(int)>& spriteAspect) {
  TextLayout layout;
  TextWork work;
  LayOutText(spans, fonts, pixelsPerUnit, fraction, maxWidth, wrap, lineSpacing, spriteAspect, layout, work);
  return layout;
}

void LayOutText(const std::vector<TextSpan>& spans, FontLibrary& fonts, float pixelsPerUnit, float fraction,
                float maxWidth, bool wrap, float lineSpacing, const std::function<float(int)>& spriteAspect,
                TextLayout& layout, TextWork& work) {
  layout.lines.clear();
  layout.size = glm::vec2(0.0f);
  layout.scale = fraction;
  layout.fits = true;
  std::vector<TextWork::LineBuild>& lines = work.lines;
  // There is one line from the start, so lines.back() is valid even before any text.
  lines.assign(1, {});
  auto newLine = [&] { lines.emplace_back(); };
  auto grow = [&](int pixelSize) {
    const auto m = fonts.LineMetrics(pixelSize);
    auto& line = lines.back();
    // Each measure keeps its largest value, so a line of mixed sizes has room for its tallest
    // part.
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
    line.skip = std::max(line.skip, m.lineSkip);
  };
  std::vector<TextPiece>& pieces = layout.pieces;
  size_t used = 0;
  auto addPiece = [&]() -> TextPiece& { return NextItem(pieces, used); };

  for (const TextSpan& span : spans) {
    // The font is asked for whole pixels: size 30 at 1.5 pixels per unit and fraction 0.7 is 31.5,
    // so 32. Sizes that round below 1 become 1.
    const int px = std::max(1, static_cast<int>(std::lround(span.size * pixelsPerUnit * fraction)));
    if (span.sprite >= 0) {
      const auto m = fonts.LineMetrics(px);
      const float height = static_cast<float>(m.ascent) * kSpriteHeight;
      // With an ascent of 50 the sprite is 45 high; a square one takes 45 plus a gap of 2.7 on
      // each side, 50.4 in all.
      const float width = height * (spriteAspect ? spriteAspect(span.sprite) : 1.0f) + 2 * kSpriteGap * height;
      // The test for x > 0 keeps a sprite wider than the whole line from leaving an empty line
      // before it.
      if (wrap && lines.back().x > 0 && lines.back().x + width > maxWidth) newLine();
      grow(px);
      TextPiece& piece = addPiece();
      piece.pixelSize = px;
      piece.x = lines.back().x;
      piece.width = width;
      piece.line = lines.size() - 1;
      piece.sprite = span.sprite;
      lines.back().x += width;
      continue;
    }
    const std::string_view text = span.text;
    for (size_t at = 0; at < text.size();) {
      const std::string_view token = TokenAt(text, at);
      at += token.size();
      if (token == "\n") {
        // The break measures the line it ends, so a line that holds nothing else takes the size of
        // the break's own span.
        grow(px);
        newLine();
        continue;
      }
      const bool blank = token.front() == ' ';
      const float width = static_cast<float>(fonts.Width(token, px));
      // Spaces do not cause a wrap; they may run past the edge and are cut off below. A word wider
      // than maxWidth stays whole and overflows.
      if (wrap && !blank && lines.back().x > 0 && lines.back().x + width > maxWidth) newLine();
      if (blank && lines.back().x == 0 && lines.size() > 1) continue;  // no spaces at the start of a wrapped line
      grow(px);
      // Runs of one span on one line draw as one piece, so that kerning holds across words.
      TextPiece* last = used == 0 ? nullptr : &pieces[used - 1];
      if (last && last->sprite < 0 && last->line == lines.size() - 1 && last->pixelSize == px &&
          last->colour == span.colour && last->ownColour == span.ownColour) {
        last->text += token;
        // The joined run is measured again as a whole, because kerning can make it differ from the
        // sum of its tokens, and the next piece must start where this one really ends.
        last->width = static_cast<float>(fonts.Width(last->text, px));
        lines.back().x = last->x + last->width;
      } else {
        TextPiece& piece = addPiece();
        piece.text.assign(token);
        piece.pixelSize = px;
        piece.x = lines.back().x;
        piece.width = width;
        piece.line = lines.size() - 1;
        piece.colour = span.colour;
        piece.ownColour = span.ownColour;
        lines.back().x += width;
      }
    }
  }
  pieces.resize(used);

  // Trailing spaces take no room at the end of a line.
  for (auto& piece : layout.pieces) {
    if (piece.sprite >= 0) continue;
    const size_t end = piece.text.find_last_not_of(' ');
    // The test for the last piece comes first, so the look at the next one in memory stays inside
    // the vector.
    const bool lastOnLine = &piece == &layout.pieces.back() || (&piece + 1)->line != piece.line;
    // A piece of nothing but spaces has no last letter to cut back to, so it keeps its text and
    // width.
    if (lastOnLine && end != std::string::npos && end + 1 < piece.text.size()) {
      piece.text.resize(end + 1);
      piece.width = static_cast<float>(fonts.Width(piece.text, piece.pixelSize));
      lines[piece.line].x = piece.x + piece.width;
    }
  }

  float top = 0;
  for (auto& line : lines) {
    if (line.skip == 0) {  // an empty line (two breaks in a row) is as tall as the first size
      const int px = spans.empty() ? 1 : static_cast<int>(std::lround(spans.front().size * pixelsPerUnit * fraction));
      const auto m = fonts.LineMetrics(std::max(1, px));
      line.ascent = m.ascent, line.descent = m.descent, line.skip = m.lineSkip;
    }
    TextLine out;
    out.width = line.x;
    out.top = top;
    // The ink of a line is ascent + descent; the line gap only goes between lines.
    const float ink = static_cast<float>(line.ascent + line.descent);
    // Ascent 30, descent 10 and skip 48 at spacing 1 give a height of 48, and the spare 8 is
    // split, so the baseline is 34 below the top. At spacing 0.5 the height is the ink, 40, so
    // lines do not overlap.
    out.height = std::max(ink, static_cast<float>(line.skip) * lineSpacing);
    out.baseline = top + (out.height - ink) * 0.5f + static_cast<float>(line.ascent);
    top += out.height;
    layout.size.x = std::max(layout.size.x, out.width);
    layout.lines.push_back(out);
  }
  layout.size.y = top;
}

TextLayout FitText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
                   glm::vec2 box, const std::function<float(int)>& spriteAspect) {
  TextLayout layout;
  TextWork work;
  FitText(spans, style, fonts, pixelsPerUnit, box, spriteAspect, layout, work);
  return layout;
}

void FitText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
             glm::vec2 box, const std::function<float(int)>& spriteAspect, TextLayout& best, TextWork& work) {
  // The outline and the lip count: no part of a text stands out of its box.
  auto rim = [&](float fraction) {
    const float px = style.size * pixelsPerUnit * fraction;
    // Outline and lip are fractions of the text size, so the rim shrinks with the text: at 40
    // pixels, an outline of 0.05 and a lip of 0.1 take 4 across and 8 down.
    return glm::vec2(2 * style.outline * px, 2 * style.outline * px + style.lip * px);
  };
  auto layOut = [&](float fraction, TextLayout& into) {
    // The box is compared with laid-out sizes, so it must be in pixels, not canvas units.
    const glm::vec2 room = box - rim(fraction);
    LayOutText(spans, fonts, pixelsPerUnit, fraction, room.x, style.wrap, style.lineSpacing, spriteAspect, into, work);
    // Width is checked even when wrapping, since one long word can overflow. Half a pixel of slack
    // absorbs rounding.
    into.fits = into.size.x <= room.x + 0.5f && into.size.y <= room.y + 0.5f;
  };
  layOut(1.0f, best);
  if (best.fits || !style.shrinkToFit) return;
  const float smallest = std::clamp(style.minSize, 0.05f, 1.0f);
  // The smallest size is laid out before the search, so `best` already holds a layout that fits if
  // none of the trials does.
  layOut(smallest, best);
  if (!best.fits) return;  // as small as it may get; it still overflows
  // From here `lo` is a fraction known to fit and `hi` one known not to; each step keeps that true
  // while halving the gap.
  float lo = smallest, hi = 1.0f;
  for (int i = 0; i < kShrinkSteps; ++i) {
    const float mid = (lo + hi) * 0.5f;
    layOut(mid, work.trial);
    if (work.trial.fits) {
      lo = mid;
      // `best` is thus the layout made at `lo`, and needs no further pass after the loop.
      std::swap(best, work.trial);  // the room of both is kept
    } else {
      hi = mid;
    }
  }
}

}  // namespace engine::ui
