/*
 * Follows a text through its stages: tags are parsed into spans, the spans are fitted into a box
 * as a layout of lines and pieces, and the layout is turned into pixels. The first test needs only
 * the parser, while those on TextFit use the fixture's fonts and mostly go through a real label.
 * The last test runs all stages twice, once in reused storage and once fresh, and demands equal
 * results.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_raster.h"
#include "engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

TEST(RichText, ReadsColourSizeAndSpriteTagsAndLeavesOtherTextAlone) {
  TextStyle style;
  style.size = 50;
  // The coloured run, the sprite and the resized run each get a span of their own, as does the
  // plain text between them, which makes six. The size is relative to the style: 80% of 50 is 40.
  const auto spans = ParseRichText("Get <color=#FF0000>500</color><sprite=0> <size=80%>now</size> <b>", style);
  ASSERT_EQ(spans.size(), 6u);
  EXPECT_EQ(spans[0].text, "Get ");
  EXPECT_FALSE(spans[0].ownColour);
  EXPECT_EQ(spans[1].text, "500");
  EXPECT_EQ(spans[1].colour, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(spans[1].ownColour);
  EXPECT_EQ(spans[2].sprite, 0);
  EXPECT_EQ(spans[3].text, " ");
  EXPECT_EQ(spans[4].text, "now");
  EXPECT_EQ(spans[4].size, 40);
  EXPECT_EQ(spans[5].text, " <b>");  // not one of ours: shown as it is
  EXPECT_EQ(PlainText("Get <color=#FF0000>500</color><sprite=0>!"), "Get 500!");
  // A colour that cannot be read leaves its opening tag in the text, yet the closing tag is still
  // taken out.
  EXPECT_EQ(PlainText("<color=#nothex>x</color>"), "<color=#nothex>x");
}

class TextFit : public testing::UiTest {
 protected:
  // Lays the canvas out before returning, so the label's box is known by the time a test calls
  // Refresh on it.
  Text& Label(glm::vec2 box, std::string value, TextStyle style = text::kBody) {
    Text& label = AddLabel(PixelCanvas(), {.style = style, .text = std::move(value), .size = box});
    ui.Layout(screen);
    return label;
  }
};

TEST_F(TextFit, ShortTextKeepsItsSizeAndLongTextShrinksUntilItFits) {
  // Without a font there is nothing to measure, so the test stops here and does not report
  // misleading sizes.
  ASSERT_TRUE(ui.Fonts().Loaded()) << "the UI font should be copied into the build's assets-extra/fonts";
  struct Case {
    const char* text;
    glm::vec2 box;
    bool wrap;
    bool shrinks;
  };
  const Case cases[] = {
      {"OK", {400, 120}, true, false},
      {"A VERY LONG TITLE THAT CANNOT FIT", {560, 80}, false, true},
      {"words that wrap onto a few lines and then some more words", {300, 300}, true, true},
  };
  for (const Case& c : cases) {
    TextStyle style = text::kBody;
    style.wrap = c.wrap;
    const TextLayout& fitted = Label(c.box, c.text, style).Refresh(1.0f);
    EXPECT_TRUE(fitted.fits) << c.text;
    // The outline is a share of the text size and shrinks with it, once for each side: an outline
    // of 0.1 at size 50 and scale 0.8 would add 2 * 0.1 * 50 * 0.8 = 8 units.
    const float rim = 2 * style.outline * style.size * fitted.scale;  // the outline, too, stays inside
    EXPECT_LE(fitted.size.x + rim, c.box.x + 0.5f) << c.text;
    EXPECT_LE(fitted.size.y + rim, c.box.y + 0.5f) << c.text;
    EXPECT_EQ(fitted.scale < 1, c.shrinks) << c.text;
    // Text that may wrap must have used several lines, and not just been shrunk onto one.
    if (c.wrap && c.shrinks) EXPECT_GT(fitted.lines.size(), 1u) << c.text;
  }
}

TEST_F(TextFit, TextThatCannotShrinkEnoughSaysSo) {
  TextStyle style = text::kBody;
  // The smallest scale allowed, as a share of the style's size. At 0.9 these 21 characters cannot
  // get down to 100 units, and with wrapping off there is no other way out.
  style.minSize = 0.9f;
  style.wrap = false;
  EXPECT_FALSE(Label({100, 80}, "FAR TOO LONG FOR THIS", style).Refresh(1.0f).fits);
}

TEST_F(TextFit, APictureHasTheOutlineAroundTheFillAndRoomForTheCoin) {
  TextStyle style = text::kBody;
  Text& label = Label({500, 150}, "50<sprite=0>", style);
  const TextLayout& layout = label.Refresh(1.0f);
  const TextPicture picture = RasteriseText(layout, style, ui.Fonts(), 1.0f);
  ASSERT_GT(picture.image.width, 0);
  ASSERT_EQ(picture.sprites.size(), 1u);
  EXPECT_GT(picture.sprites[0].size.x, 20);
  // Across the middle row: dark outline pixels come before the first white fill pixel.
  const int y = static_cast<int>(layout.lines[0].baseline * 0.7f + picture.blockOrigin.y);
  // -1 stands for not found, and each is set only once, at the first matching pixel from the left.
  int firstDark = -1, firstWhite = -1;
  for (int x = 0; x < picture.image.width; ++x) {
    const uint8_t* p = &picture.image.rgba[static_cast<size_t>((y * picture.image.width + x) * 4)];
    // Skips empty and half-transparent pixels, whose colour says nothing certain about outline or
    // fill.
    if (p[3] < 200) continue;
    if (firstDark < 0 && p[0] < 80) firstDark = x;
    if (firstWhite < 0 && p[0] > 230 && p[1] > 230) firstWhite = x;
  }
  // Both must have been found before they are compared: a missing outline would leave -1, which is
  // less than any column and would pass.
  ASSERT_GE(firstDark, 0);
  ASSERT_GE(firstWhite, 0);
  EXPECT_LT(firstDark, firstWhite);
}

TEST_F(TextFit, TextLaidOutAndDrawnAgainInKeptRoomMatchesAFreshOne) {
  // One kept room through texts that grow, shrink, wrap and change their tags:
  // nothing of an earlier text may leak into a later one.
  const char* texts[] = {"words that wrap onto a few lines and then some more", "9<sprite=0>",
                         "<color=#FF0000>1,234</color> <size=80%>gold</size><sprite=0>", "OK", ""};
  TextStyle style = text::kBody;
  const glm::vec2 box{300, 200};
  TextWork work;
  TextLayout kept;
  TextPicture picture;
  TextRasterWork rasterWork;
  // A fixed aspect for every sprite, so that both runs measure the coin alike.
  auto aspect = [](int) { return 1.5f; };
  for (const char* value : texts) {
    SCOPED_TRACE(value);
    ParseRichText(value, style, work);
    // The spans live inside work, which is also handed in as working room, so parsing has to come
    // first in each round.
    FitText(work.spans, style, ui.Fonts(), 1.0f, box, aspect, kept, work);
    RasteriseText(kept, style, ui.Fonts(), 1.0f, picture, rasterWork);
    const TextLayout fresh = FitText(ParseRichText(value, style), style, ui.Fonts(), 1.0f, box, aspect);
    const TextPicture freshPicture = RasteriseText(fresh, style, ui.Fonts(), 1.0f);
    // Has to stop on a mismatch, because the loop indexes the kept pieces by the fresh count.
    ASSERT_EQ(kept.pieces.size(), fresh.pieces.size());
    for (size_t i = 0; i < fresh.pieces.size(); ++i) {
      EXPECT_EQ(kept.pieces[i].text, fresh.pieces[i].text);
      EXPECT_EQ(kept.pieces[i].x, fresh.pieces[i].x);
      EXPECT_EQ(kept.pieces[i].line, fresh.pieces[i].line);
      EXPECT_EQ(kept.pieces[i].colour, fresh.pieces[i].colour);
      EXPECT_EQ(kept.pieces[i].sprite, fresh.pieces[i].sprite);
    }
    EXPECT_EQ(kept.lines.size(), fresh.lines.size());
    EXPECT_EQ(kept.size, fresh.size);
    EXPECT_EQ(kept.scale, fresh.scale);
    EXPECT_EQ(picture.image.width, freshPicture.image.width);
    EXPECT_EQ(picture.image.height, freshPicture.image.height);
    // Compares every byte, so a pixel left over from an earlier, larger picture shows up even when
    // the sizes agree.
    EXPECT_TRUE(picture.image.rgba == freshPicture.image.rgba);
    EXPECT_EQ(picture.sprites.size(), freshPicture.sprites.size());
  }
}

}  // namespace
}  // namespace engine::ui
