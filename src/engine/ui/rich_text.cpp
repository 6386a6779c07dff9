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
constexpr int kShrinkSteps = 7;        // bisections between the largest and smallest size

bool ParseHexColour(std::string_view hex, glm::vec4& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1 + i * 2, hex.data() + 3 + i * 2, value, 16);
    if (error != std::errc() || end != hex.data() + 3 + i * 2) return false;
    c[i] = static_cast<float>(value) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool ParseNumber(std::string_view text, float& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

struct TagReader {
  std::vector<glm::vec4> colours;
  std::vector<float> sizes;
};

/// Reads the tag at the start of `rest` (which begins with '<'); its length, or 0 when it is no tag.
size_t ReadTag(std::string_view rest, const TextStyle& style, TagReader& tags, std::vector<TextSpan>& spans) {
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view body = rest.substr(1, close - 1);
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq), value = eq == std::string_view::npos ? "" : body.substr(eq + 1);
  if (name == "color" && eq != std::string_view::npos) {
    glm::vec4 c;
    if (!ParseHexColour(value, c)) return 0;
    tags.colours.push_back(c);
  } else if (name == "/color") {
    if (!tags.colours.empty()) tags.colours.pop_back();
  } else if (name == "size" && eq != std::string_view::npos) {
    float n = 0;
    if (!value.empty() && value.back() == '%') {
      if (!ParseNumber(value.substr(0, value.size() - 1), n)) return 0;
      n = style.size * n / 100.0f;
    } else if (!ParseNumber(value, n)) {
      return 0;
    }
    tags.sizes.push_back(std::max(1.0f, n));
  } else if (name == "/size") {
    if (!tags.sizes.empty()) tags.sizes.pop_back();
  } else if (name == "sprite" && eq != std::string_view::npos) {
    float n = 0;
    if (!ParseNumber(value, n) || n < 0) return 0;
    TextSpan span;
    span.sprite = static_cast<int>(n);
    span.size = tags.sizes.empty() ? style.size : tags.sizes.back();
    spans.push_back(span);
  } else {
    return 0;
  }
  return close + 1;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view source, const TextStyle& style) {
  std::vector<TextSpan> spans;
  TagReader tags;
  auto append = [&](char c) {
    const float size = tags.sizes.empty() ? style.size : tags.sizes.back();
    const bool own = !tags.colours.empty();
    const glm::vec4 colour = own ? tags.colours.back() : style.colour;
    if (spans.empty() || spans.back().sprite >= 0 || spans.back().size != size || spans.back().ownColour != own ||
        spans.back().colour != colour)
      spans.push_back({{}, size, colour, own, -1});
    spans.back().text += c;
  };
  for (size_t i = 0; i < source.size();) {
    if (source[i] == '<')
      if (size_t used = ReadTag(source.substr(i), style, tags, spans)) {
        i += used;
        continue;
      }
    append(source[i++]);
  }
  return spans;
}

std::string PlainText(std::string_view source) {
  TextStyle style;
  std::string out;
  for (const TextSpan& span : ParseRichText(source, style)) out += span.text;
  return out;
}

namespace {

/// Cuts a span's text into words, spaces and line breaks, each a token.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    if (text[i] == '\n') {
      j = i + 1;
    } else if (text[i] == ' ') {
      while (j < text.size() && text[j] == ' ') ++j;
    } else {
      while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
    }
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, FontLibrary& fonts, float pixelsPerUnit, float fraction,
                      float maxWidth, bool wrap, float lineSpacing, const std::function<float(int)>& spriteAspect) {
  TextLayout layout;
  layout.scale = fraction;
  struct LineBuild {
    float x = 0;
    int ascent = 0, descent = 0, skip = 0;
  };
  std::vector<LineBuild> lines(1);
  auto newLine = [&] { lines.emplace_back(); };
  auto grow = [&](int pixelSize) {
    const auto m = fonts.LineMetrics(pixelSize);
    auto& line = lines.back();
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
    line.skip = std::max(line.skip, m.lineSkip);
  };

  for (const TextSpan& span : spans) {
    const int px = std::max(1, static_cast<int>(std::lround(span.size * pixelsPerUnit * fraction)));
    if (span.sprite >= 0) {
      const auto m = fonts.LineMetrics(px);
      const float height = static_cast<float>(m.ascent) * kSpriteHeight;
      const float width = height * (spriteAspect ? spriteAspect(span.sprite) : 1.0f) + 2 * kSpriteGap * height;
      if (wrap && lines.back().x > 0 && lines.back().x + width > maxWidth) newLine();
      grow(px);
      TextPiece piece;
      piece.pixelSize = px;
      piece.x = lines.back().x;
      piece.width = width;
      piece.line = lines.size() - 1;
      piece.sprite = span.sprite;
      layout.pieces.push_back(piece);
      lines.back().x += width;
      continue;
    }
    for (std::string_view token : Tokens(span.text)) {
      if (token == "\n") {
        grow(px);
        newLine();
        continue;
      }
      const bool blank = token.front() == ' ';
      const float width = static_cast<float>(fonts.Width(token, px));
      if (wrap && !blank && lines.back().x > 0 && lines.back().x + width > maxWidth) newLine();
      if (blank && lines.back().x == 0 && lines.size() > 1) continue;  // no spaces at the start of a wrapped line
      grow(px);
      // Runs of one span on one line draw as one piece, so that kerning holds across words.
      TextPiece* last = layout.pieces.empty() ? nullptr : &layout.pieces.back();
      if (last && last->sprite < 0 && last->line == lines.size() - 1 && last->pixelSize == px &&
          last->colour == span.colour && last->ownColour == span.ownColour) {
        last->text += token;
        last->width = static_cast<float>(fonts.Width(last->text, px));
        lines.back().x = last->x + last->width;
      } else {
        TextPiece piece;
        piece.text = std::string(token);
        piece.pixelSize = px;
        piece.x = lines.back().x;
        piece.width = width;
        piece.line = lines.size() - 1;
        piece.colour = span.colour;
        piece.ownColour = span.ownColour;
        layout.pieces.push_back(std::move(piece));
        lines.back().x += width;
      }
    }
  }

  // Trailing spaces take no room at the end of a line.
  for (auto& piece : layout.pieces) {
    if (piece.sprite >= 0) continue;
    const size_t end = piece.text.find_last_not_of(' ');
    const bool lastOnLine = &piece == &layout.pieces.back() || (&piece + 1)->line != piece.line;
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
    out.height = std::max(ink, static_cast<float>(line.skip) * lineSpacing);
    out.baseline = top + (out.height - ink) * 0.5f + static_cast<float>(line.ascent);
    top += out.height;
    layout.size.x = std::max(layout.size.x, out.width);
    layout.lines.push_back(out);
  }
  layout.size.y = top;
  return layout;
}

TextLayout FitText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts, float pixelsPerUnit,
                   glm::vec2 box, const std::function<float(int)>& spriteAspect) {
  // The outline and the lip count: no part of a text stands out of its box.
  auto rim = [&](float fraction) {
    const float px = style.size * pixelsPerUnit * fraction;
    return glm::vec2(2 * style.outline * px, 2 * style.outline * px + style.lip * px);
  };
  auto layOut = [&](float fraction) {
    const glm::vec2 room = box - rim(fraction);
    TextLayout l =
        LayOutText(spans, fonts, pixelsPerUnit, fraction, room.x, style.wrap, style.lineSpacing, spriteAspect);
    l.fits = l.size.x <= room.x + 0.5f && l.size.y <= room.y + 0.5f;
    return l;
  };
  TextLayout full = layOut(1.0f);
  if (full.fits || !style.shrinkToFit) return full;
  const float smallest = std::clamp(style.minSize, 0.05f, 1.0f);
  TextLayout best = layOut(smallest);
  if (!best.fits) return best;  // as small as it may get; it still overflows
  float lo = smallest, hi = 1.0f;
  for (int i = 0; i < kShrinkSteps; ++i) {
    const float mid = (lo + hi) * 0.5f;
    TextLayout trial = layOut(mid);
    if (trial.fits) {
      lo = mid;
      best = std::move(trial);
    } else {
      hi = mid;
    }
  }
  return best;
}

}  // namespace engine::ui
