/*
 * Checks LayoutLabel, which splits label lines with simple tags for subscript, superscript, bold,
 * italic and underline into pieces, each with its own font and position. RenderLabel draws a
 * layout, and MeasureLabel sizes a text shape. Sub- and superscripts use a font smaller by
 * sizeStep and are moved down or up by amounts turned into screen pixels. Shorter lines are
 * aligned within the widest one, and the picture pads the text. InkRows lets tests compare the
 * vertical extents of rendered glyphs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/render/label_renderer.h"

namespace tavorix {
namespace {

TFontChoice Courier(double size) {
    TFontChoice font;
    font.size = size;
    font.style = 0;
    font.name = "Courier";
    return font;
}

// The rows holding ink between columns [from, to).
std::pair<int, int> InkRows(const QImage& image, int from, int to) {
    // Starting at height and -1 makes a range with no ink return {height, -1}.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x)
            if (qAlpha(image.pixel(x, y)) > 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

TEST(LabelRenderer, SubscriptIsSmallerAndLower) {
    // "H<sub>2</sub>O" becomes three pieces: H, the subscript 2, and O.
    const TLabelLayout layout = LayoutLabel({"H<sub>2</sub>O"}, Courier(24), kAlignLeft);
    ASSERT_EQ(layout.pieces.size(), 3u);
    const int h = layout.characterHeight, d = layout.sizeStep;
    // 24-point Courier gives a character height of 32 pixels and a size step of 5, so the
    // subscript is set at 27 pixels.
    EXPECT_EQ(h, 32);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(layout.pieces[1].font.pixelSize(), h - d);
    // The subscript moves down by 2 × sizeStep points, here 10, turned into screen pixels and
    // rounded.
    EXPECT_EQ(layout.pieces[1].top, std::lround(2 * d * kScreenPixelsPerPoint));
    EXPECT_EQ(layout.pieces[0].top, 0);
    EXPECT_EQ(layout.pieces[2].font.pixelSize(), h);

    const QImage image = RenderLabel(layout, Qt::black);
    // Each glyph's columns run from its piece's x to the next piece's x; rounding up the start
    // skips a column the previous glyph may share.
    const auto H = InkRows(image, int(layout.pieces[0].x), int(layout.pieces[1].x));
    const auto two = InkRows(image, int(std::ceil(layout.pieces[1].x)), int(layout.pieces[2].x));
    const auto O = InkRows(image, int(std::ceil(layout.pieces[2].x)), image.width());
    // The 2's ink ends below both the H and the O, and it is shorter than the H.
    EXPECT_GT(two.second, H.second);
    EXPECT_GT(two.second, O.second);
    EXPECT_LT(two.second - two.first, H.second - H.first);
}

// "Amp<sup>R</sup>": the raised R keeps its top, above the A's, inside the picture.
TEST(LabelRenderer, ARaisedPieceIsNotCutAtTheTop) {
    TDessin text;
    text.kind = kDessinText;
    text.lines = {"Amp<sup>R</sup>"};
    // The text shape's own default font is used, so the layout matches what RenderLabel(text)
    // draws.
    const TLabelLayout layout = LayoutLabel(text.lines, text.font, kAlignLeft);
    ASSERT_EQ(layout.pieces.size(), 2u);
    // The top padding at least offsets the raise, a negative top, so the R starts inside the
    // picture.
    EXPECT_GE(layout.topPad, -layout.pieces[1].top);
    const QImage image = RenderLabel(text);
    EXPECT_EQ(image.height(), layout.pictureHeight);
    const auto amp = InkRows(image, 0, int(layout.pieces[1].x));
    const auto r = InkRows(image, int(std::ceil(layout.pieces[1].x)), image.width());
    EXPECT_GT(r.first, 0) << "the R touches the picture's top edge: cut";
    EXPECT_LT(r.first, amp.first);
    // The picture carries four rows of padding beyond the measured text, as the picture height in
    // the alignment test shows.
    EXPECT_GE(MeasureLabel(text).height, image.height() - 4);
}

TEST(LabelRenderer, SuperscriptIsRaisedByDTimesK) {
    const TLabelLayout layout = LayoutLabel({"m<sup>2</sup>"}, Courier(24), kAlignLeft);
    ASSERT_EQ(layout.pieces.size(), 2u);
    // The superscript rises by sizeStep points, a negative top in pixels, and uses the same
    // smaller font as a subscript.
    EXPECT_EQ(layout.pieces[1].top, -std::lround(layout.sizeStep * kScreenPixelsPerPoint));
    EXPECT_EQ(layout.pieces[1].font.pixelSize(), layout.characterHeight - layout.sizeStep);
    // The same 2 without markup sits lower by the raise plus the smaller font's shorter ascent.
    const QImage raised = RenderLabel(layout, Qt::black);
    const TLabelLayout normal = LayoutLabel({"m2"}, Courier(24), kAlignLeft);
    const QImage plain = RenderLabel(normal, Qt::black);
    const int x = int(std::ceil(layout.pieces[1].x));
    // Both the first and the last ink rows of the raised 2 lie above those of the plain 2 in the
    // same columns.
    EXPECT_LT(InkRows(raised, x, raised.width()).first, InkRows(plain, x, plain.width()).first);
    EXPECT_LT(InkRows(raised, x, raised.width()).second, InkRows(plain, x, plain.width()).second);
}

TEST(LabelRenderer, AStrayLessThanIsText) {
    // A '<' that starts no tag stays in the text, so the whole line is one piece.
    const TLabelLayout layout = LayoutLabel({"a < b"}, Courier(10), kAlignLeft);
    ASSERT_EQ(layout.pieces.size(), 1u);
    EXPECT_EQ(layout.pieces[0].text, QStringLiteral("a < b"));
}

TEST(LabelRenderer, AlignmentPlacesShorterLinesInTheWidestOnesWidth) {
    const std::vector<std::string> lines{"une longue ligne", "courte"};
    const TLabelLayout centred = LayoutLabel(lines, Courier(10), kAlignCentre);
    ASSERT_EQ(centred.pieces.size(), 2u);
    // The widest line sits at x = 0. A centred line starts half the width difference in and a
    // right-aligned one the whole difference in, and the second line's top is one line height
    // down.
    EXPECT_EQ(centred.pieces[0].x, 0);
    EXPECT_DOUBLE_EQ(centred.pieces[1].x, (centred.textWidth - centred.lineWidths[1]) / 2);
    EXPECT_EQ(centred.pieces[1].top, centred.lineHeight);
    const TLabelLayout right = LayoutLabel(lines, Courier(10), kAlignRight);
    EXPECT_DOUBLE_EQ(right.pieces[1].x, right.textWidth - right.lineWidths[1]);
    // The picture adds 8 pixels to the rounded-up text width and 4 to the height of the lines.
    EXPECT_EQ(centred.pictureWidth, int(std::ceil(centred.textWidth)) + 8);
    EXPECT_EQ(centred.pictureHeight, centred.lineHeight * 2 + 4);
    const QImage image = RenderLabel(centred, Qt::black);
    EXPECT_EQ(image.size(), QSize(centred.pictureWidth, centred.pictureHeight));
}

TEST(LabelRenderer, StylesAndAccentsReachTheFont) {
    // The single byte \xE9 after the tags comes out as the é checked on the last piece, so the
    // line's bytes are not read as UTF-8.
    const TLabelLayout layout = LayoutLabel({"<b>g</b><i>i</i><u>s</u>\xE9"}, Courier(10), kAlignLeft);
    ASSERT_EQ(layout.pieces.size(), 4u);
    EXPECT_TRUE(layout.pieces[0].font.bold());
    EXPECT_TRUE(layout.pieces[1].font.italic());
    EXPECT_TRUE(layout.pieces[2].font.underline());
    EXPECT_EQ(layout.pieces[3].text, QString::fromUtf8("é"));
}

TEST(LabelRenderer, MeasureGivesTheTextBox) {
    TDessin text;
    text.kind = kDessinText;
    text.font = Courier(10);
    text.lines = {"abc", "abcdef"};
    const TLabelLayout layout = LayoutLabel(text.lines, text.font, kAlignLeft);
    const TTextSize size = MeasureLabel(text);
    // The measured width is the layout width rounded up; each line adds one pixel to its line
    // height.
    EXPECT_EQ(size.width, std::ceil(layout.textWidth));
    EXPECT_EQ(size.height, 2 * (layout.lineHeight + 1));
}

} // namespace
} // namespace tavorix
