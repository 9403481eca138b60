/*
 * Checks FloodFill on a pixel picture. From a start point it spreads to four neighbours through
 * transparent pixels, paints the pixels a hatch pattern selects with the given colour, leaves the
 * other reached pixels as kFloodMarker, and returns how many pixels it reached. FloodFillWithin
 * takes its walls from a second picture instead.
 */
#include <gtest/gtest.h>

#include "drawing/flood_fill.h"

namespace tavorix {
namespace {

constexpr std::uint32_t kBorder = 0xFF000000;
constexpr std::uint32_t kPaint = 0xFFFF0000;

// A 30 × 20 picture with a closed one-pixel border from (4, 3) to (24, 15).
TPixelBuffer FramedPicture() {
    // The frame is inclusive, so the interior runs from x 5 to 23 and y 4 to 14: 19 × 11 = 209
    // pixels.
    TPixelBuffer picture(30, 20, 0x00000000);
    for (int x = 4; x <= 24; ++x)
        picture.At(x, 3) = picture.At(x, 15) = kBorder;
    for (int y = 3; y <= 15; ++y)
        picture.At(4, y) = picture.At(24, y) = kBorder;
    return picture;
}

bool Inside(int x, int y) { return x > 4 && x < 24 && y > 3 && y < 15; }

struct PatternCase {
    int pattern;
    int step;
    bool (*selects)(int x, int y);
};

class FillPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FillPattern, PaintsItsPatternInsideTheBorderOnly) {
    const PatternCase& c = GetParam();
    TPixelBuffer picture = FramedPicture();
    const TPixelBuffer before = picture;
    // The count includes every reached pixel, painted or marked, whatever the pattern.
    EXPECT_EQ(FloodFill(picture, 10, 10, c.pattern, kPaint), 19 * 11);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (!Inside(x, y)) {
                EXPECT_EQ(picture.At(x, y), before.At(x, y)) << x << "," << y;
                continue;
            }
            const std::uint32_t expected = c.selects(x, y) ? kPaint : kFloodMarker;
            EXPECT_EQ(picture.At(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(HatchStepFor(c.pattern), c.step);
}

// Patterns use picture coordinates rather than offsets from the start. ((x - y) % 7 + 7) % 7 keeps
// C++'s negative remainders within 0 to 6; for example, x = 5 and y = 12 give -7, and so 0.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillPattern,
    ::testing::Values(PatternCase{kFillSolid, 5, [](int, int) { return true; }},
                      PatternCase{kFillVertical, 5, [](int x, int) { return x % 5 == 0; }},
                      PatternCase{kFillHorizontal, 5, [](int, int y) { return y % 5 == 0; }},
                      PatternCase{kFillGrid, 5, [](int x, int y) { return x % 5 == 0 || y % 5 == 0; }},
                      PatternCase{kFillOblique1, 7, [](int x, int y) { return ((x - y) % 7 + 7) % 7 == 0; }},
                      PatternCase{kFillOblique2, 7, [](int x, int y) { return (x + y) % 7 == 0; }},
                      PatternCase{kFillObliqueGrid, 7,
                                  [](int x, int y) { return ((x - y) % 7 + 7) % 7 == 0 || (x + y) % 7 == 0; }}));

TEST(FloodFill, EmptyFillAndBlockedStartsDoNothing) {
    TPixelBuffer picture = FramedPicture();
    const TPixelBuffer before = picture;
    EXPECT_EQ(FloodFill(picture, 10, 10, kFillNone, kPaint), 0);
    // A start on the opaque frame reaches nothing.
    EXPECT_EQ(FloodFill(picture, 4, 3, kFillSolid, kPaint), 0);  // on the border
    EXPECT_EQ(FloodFill(picture, -1, 3, kFillSolid, kPaint), 0); // outside the picture
    // An unknown pattern number fills nothing either.
    EXPECT_EQ(FloodFill(picture, 10, 10, 99, kPaint), 0);
    EXPECT_EQ(picture, before);
}

TEST(FloodFill, TransparentPixelsOfAnyColourAreFilledAndDiagonalGapsHold) {
    TPixelBuffer picture(5, 5, 0x00123456);
    // A diagonal wall: the flood goes to four neighbours only, so it stays above it.
    for (int i = 0; i < 5; ++i)
        picture.At(i, 4 - i) = kBorder;
    // Above the wall, x + y < 4 holds for 4 + 3 + 2 + 1 = 10 pixels.
    EXPECT_EQ(FloodFill(picture, 0, 0, kFillSolid, kPaint), 10);
    EXPECT_EQ(picture.At(4, 4), 0x00123456u);
}

TEST(FloodFill, ATransparentColourStillEnds) {
    TPixelBuffer picture(8, 8, 0);
    // Filling with a transparent colour still reaches each of the 64 pixels once, and (0, 0) is
    // expected to hold the marker.
    EXPECT_EQ(FloodFill(picture, 3, 3, kFillSolid, 0x00FF0000), 64);
    EXPECT_EQ(picture.At(0, 0), kFloodMarker);
}

TEST(FloodFill, WithinABoundaryFillsThroughTheGapsOfADashedOutline) {
    const TPixelBuffer boundary = FramedPicture();
    TPixelBuffer dashed = boundary;
    // Only the painted copy has the gap. The fill takes its walls from the intact boundary, so it
    // does not leak through.
    dashed.At(10, 3) = dashed.At(11, 3) = 0; // a gap between two dashes
    FloodFillWithin(dashed, boundary, 10, 10, kFillSolid, kPaint);
    EXPECT_EQ(dashed.At(10, 10), kPaint);
    EXPECT_EQ(dashed.At(10, 3), 0u); // the gap stays a gap
    EXPECT_EQ(dashed.At(10, 1), 0u); // nothing leaked out
}

} // namespace
} // namespace tavorix
