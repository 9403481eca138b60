/*
 * Checks RenderDessin, which draws a shape into an image with a transparent margin around it. Fill
 * patterns stay inside rectangle and ellipse borders. Borders and lines are 2w + 1 pixels thick
 * for pen width w, dashes alternate, shapes too small are not filled, and arrowheads are open Vs.
 * Shape and HorizontalLine build red shapes. Every pixel position is taken relative to
 * DessinMargin, because the shape's origin lies that far into the image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/flood_fill.h"
#include "drawing/render/dessin_renderer.h"

namespace tavorix {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;

// Width and height set both the end point used by rectangles and the radii used by ellipses;
// radius takes the smaller half.
TDessin Shape(DessinKind kind, double width, double height, int penWidth, std::uint8_t fill,
              std::uint8_t style = kLineSolid) {
    TDessin d;
    d.kind = kind;
    d.penWidth = static_cast<std::uint8_t>(penWidth);
    d.colour = kRed;
    d.fill = fill;
    d.lineStyle = style;
    d.endX = width;
    d.endY = height;
    d.radiusX = width / 2;
    d.radiusY = height / 2;
    d.radius = std::min(d.radiusX, d.radiusY);
    return d;
}

// An alpha of 0 marks a pixel the renderer left untouched.
int AlphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

class RectangleFill : public ::testing::TestWithParam<int> {};

// Pixels beyond the border must be transparent. Pixels strictly inside must be red where
// PatternSelects picks them and kFloodMarker elsewhere. Pixels on the border band are checked by
// neither.
TEST_P(RectangleFill, PatternFillsTheInsideAndNothingOutsideTheBorder) {
    const int w = 1, pattern = GetParam();
    const TDessin rect = Shape(kDessinRectangle, 40, 30, w, static_cast<std::uint8_t>(pattern));
    const TRenderedDessin rendered = RenderDessin(rect);
    const int m = DessinMargin(rect);
    // The image starts m pixels left of and above the shape's origin, so shape coordinate (0, 0)
    // is pixel (m, m).
    ASSERT_EQ(rendered.offset, QPoint(-m, -m));
    const QImage& image = rendered.image;
    const int step = HatchStepFor(pattern);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The border is centred on the outline at m and m + 40 (or m + 30), and reaches w
            // pixels to each side of it.
            const bool outsideBorder = x < m - w || x > m + 40 + w || y < m - w || y > m + 30 + w;
            const bool insideBorder = x > m + w && x < m + 40 - w && y > m + w && y < m + 30 - w;
            if (outsideBorder) {
                ASSERT_EQ(AlphaAt(image, x, y), 0) << x << "," << y;
            }
            if (!insideBorder) continue;
            const QRgb expected = PatternSelects(pattern, x, y, step) ? kRed : kFloodMarker;
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
}

// Every pattern index from 1 up to, but not including, kFillPatternCount.
INSTANTIATE_TEST_SUITE_P(Patterns, RectangleFill, ::testing::Range(1, kFillPatternCount));

class EllipseFill : public ::testing::TestWithParam<int> {};

TEST_P(EllipseFill, PatternStaysInsideTheOutline) {
    const int w = 2, pattern = GetParam();
    const TDessin ellipse = Shape(kDessinEllipse, 60, 40, w, static_cast<std::uint8_t>(pattern));
    const TRenderedDessin rendered = RenderDessin(ellipse);
    const int m = DessinMargin(ellipse);
    const double cx = m + 30, cy = m + 20;
    int painted = 0;
    for (int y = 0; y < rendered.image.height(); ++y)
        for (int x = 0; x < rendered.image.width(); ++x) {
            // Normalised distance from the centre, with the outer ring's radii.
            const double outer = std::hypot((x - cx) / (30 + w + 1), (y - cy) / (20 + w + 1));
            if (outer > 1) {
                ASSERT_EQ(AlphaAt(rendered.image, x, y), 0) << x << "," << y;
            }
            // The inner radii shrink by w + 1, keeping the checked pixels clear of the outline's
            // anti-aliased band.
            const double inner = std::hypot((x - cx) / (30 - w - 1), (y - cy) / (20 - w - 1));
            if (inner < 1 && PatternSelects(pattern, x, y, HatchStepFor(pattern))) {
                ASSERT_EQ(rendered.image.pixel(x, y), kRed) << x << "," << y;
                ++painted;
            }
        }
    // At least one pixel must be checked as painted, so no pattern passes with an empty inside.
    EXPECT_GT(painted, 0);
}

INSTANTIATE_TEST_SUITE_P(Patterns, EllipseFill, ::testing::Range(1, kFillPatternCount));

TEST(DessinRenderer, RectangleBorderIsTwoWPlusOnePixels) {
    const TDessin rect = Shape(kDessinRectangle, 40, 30, 2, kFillNone);
    const TRenderedDessin rendered = RenderDessin(rect);
    const int m = DessinMargin(rect);
    int painted = 0;
    for (int x = 0; x < rendered.image.width(); ++x)
        painted += AlphaAt(rendered.image, x, m + 15) == 255;
    // Row m + 15 crosses the left and right sides, each 2w + 1 = 5 pixels thick with w = 2, so
    // exactly 10 opaque pixels are expected.
    EXPECT_EQ(painted, 2 * (2 * 2 + 1));
    EXPECT_EQ(AlphaAt(rendered.image, m + 20, m + 15), 0); // "Vide"
}

TEST(DessinRenderer, ThinOrSmallShapesAreNotFilled) {
    // Width 4 is not above 2w + 1 = 5, so no fill is drawn; a pixel five rows above the top edge
    // must stay transparent.
    const TDessin tiny = Shape(kDessinRectangle, 4, 30, 2, kFillSolid); // not wider than 2w + 1
    const TRenderedDessin rendered = RenderDessin(tiny);
    const int m = DessinMargin(tiny);
    EXPECT_EQ(AlphaAt(rendered.image, m + 2, m - 5), 0);
    // A radius of 2 is not above w = 3, so no fill is drawn.
    const TDessin dot = Shape(kDessinEllipse, 4, 4, 3, kFillSolid); // radius not above w
    const TRenderedDessin ring = RenderDessin(dot);
    EXPECT_EQ(AlphaAt(ring.image, 0, 0), 0);
}

TEST(DessinRenderer, DashedRectangleStillFillsOnlyItsInside) {
    // Pen width 0 with dashes: the fill must stay inside although the outline has gaps.
    const TDessin rect = Shape(kDessinRectangle, 60, 30, 0, kFillSolid, kLineDashed);
    const TRenderedDessin rendered = RenderDessin(rect);
    const int m = DessinMargin(rect);
    // Dashes of 4 pixels along the top side.
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(AlphaAt(rendered.image, m + t, m), (t / 4) % 2 == 0 ? 255 : 0) << t;
    // The centre is filled, while a pixel just above the dashed top side stays clear, so the fill
    // does not leak through the gaps.
    EXPECT_EQ(rendered.image.pixel(m + 30, m + 15), kRed);
    EXPECT_EQ(AlphaAt(rendered.image, m + 30, m - 3), 0);
}

TEST(DessinRenderer, CircleIsFilledInsideItsOutline) {
    // A circle of radius 20 centred at (m + 20, m + 20) touches row m at its top, and the box
    // corner (m + 2, m + 2) lies outside it.
    const TDessin circle = Shape(kDessinEllipse, 40, 40, 0, kFillSolid);
    const TRenderedDessin rendered = RenderDessin(circle);
    const int m = DessinMargin(circle);
    EXPECT_EQ(rendered.image.pixel(m + 20, m + 20), kRed);
    EXPECT_EQ(rendered.image.pixel(m + 20, m), kRed);    // the outline at the top
    EXPECT_EQ(AlphaAt(rendered.image, m + 2, m + 2), 0); // the box's corner lies outside
    EXPECT_EQ(AlphaAt(rendered.image, m + 20, m - 2), 0);
}

// The line runs from the origin to (length, 0), so it lies along image row m.
TDessin HorizontalLine(int length, int penWidth, std::uint8_t style, std::uint8_t arrow = kArrowNone) {
    TDessin line;
    line.kind = kDessinLine;
    line.penWidth = static_cast<std::uint8_t>(penWidth);
    line.colour = kRed;
    line.lineStyle = style;
    line.arrow = arrow;
    line.endX = length;
    return line;
}

TEST(DessinRenderer, DashedLineAlternatesColourAndTransparency) {
    for (int w : {0, 1}) {
        const TDessin line = HorizontalLine(48, w, kLineDashed);
        const TRenderedDessin rendered = RenderDessin(line);
        // The dash length is 2(w + 1): 2 pixels for w = 0 and 4 for w = 1. Even-numbered dash
        // periods are drawn and odd ones are left clear.
        const int m = DessinMargin(line), dash = 2 * (w + 1);
        for (int t = 1; t < 40; ++t) {
            if (t % dash == 0 || t % dash == dash - 1) continue; // anti-aliased dash ends
            const bool on = (t / dash) % 2 == 0;
            EXPECT_EQ(AlphaAt(rendered.image, m + t, m) > 128, on) << "w " << w << " at " << t;
        }
    }
}

// Column m + 20 crosses the line; the rows with alpha above 128 are expected to number 1, 5 and 11
// for w = 0, 2 and 5.
TEST(DessinRenderer, LineIsAboutTwoWPlusOnePixelsWide) {
    for (int w : {0, 2, 5}) {
        const TDessin line = HorizontalLine(40, w, kLineSolid);
        const TRenderedDessin rendered = RenderDessin(line);
        const int m = DessinMargin(line);
        int rows = 0;
        for (int y = 0; y < rendered.image.height(); ++y)
            rows += AlphaAt(rendered.image, m + 20, y) > 128;
        EXPECT_EQ(rows, 2 * w + 1) << "w " << w;
    }
}

// The arrow tip is at (40, 0). Its arms pass 4 pixels back and 4 aside at x = m + 36, and
// kArrowBoth adds a mirrored V near the first point at x = m + 4.
TEST(DessinRenderer, ArrowheadIsAnOpenVAtTheSecondPoint) {
    const TDessin plain = HorizontalLine(40, 0, kLineSolid);
    const TDessin arrow = HorizontalLine(40, 0, kLineSolid, kArrowEnd);
    const TDessin both = HorizontalLine(40, 0, kLineSolid, kArrowBoth);
    const int m = DessinMargin(arrow);
    // A point on the V's arms, 4 pixels back from the tip and 4 aside.
    auto arm = [&](const TDessin& d, int x, int side) { return AlphaAt(RenderDessin(d).image, x, m + side); };
    EXPECT_GT(arm(arrow, m + 36, -4), 100);
    EXPECT_GT(arm(arrow, m + 36, 4), 100);
    EXPECT_EQ(arm(plain, m + 36, 4), 0);
    EXPECT_EQ(arm(arrow, m + 4, 4), 0);
    EXPECT_GT(arm(both, m + 4, 4), 100);
    // The V is open: nothing between its arms, away from the shaft.
    EXPECT_EQ(arm(arrow, m + 33, 3), 0);
}

} // namespace
} // namespace tavorix
