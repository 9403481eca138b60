#include <gtest/gtest.h>

#include "core/text_contrast.h"

namespace tavorix {
namespace {

TEST(TextContrast, RatiosOfKnownPairs) {
    // Reference values: black on white 21:1; #777777 on white 4.48:1, the
    // grey just too light for text; pure red on white 4.0:1; pure blue 8.59:1.
    struct Case {
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {0xFF000000u, 0xFFFFFFFFu, 21.0}, {0xFF777777u, 0xFFFFFFFFu, 4.48}, {0xFFFF0000u, 0xFFFFFFFFu, 4.0},
        {0xFF0000FFu, 0xFFFFFFFFu, 8.59}, {0xFFFF0000u, 0xFFFFFF00u, 3.72}, {0xFF123456u, 0xFF123456u, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFF000000u), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFFFFu), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0x00FFFFFFu), 1.0) << "alpha plays no part";
}

TEST(TextContrast, ReadableOnKeepsWhatReadsAndShadesTheRest) {
    EXPECT_EQ(ReadableOn(0xFFFFFFFFu, 0xFF0000FFu), 0xFF0000FFu);
    const std::uint32_t green = ReadableOn(0xFFFFFFFFu, 0xFF00BE00u); // the 3'-5' row's green on white
    EXPECT_NE(green, 0xFF00BE00u);
    EXPECT_EQ(green & 0xFFFF00FFu, 0xFF000000u) << "still a green, only darker";
    EXPECT_EQ(ReadableOn(0xFFFFFFFFu, 0x80FFFF00u) >> 24, 0x80u) << "alpha kept";
    // Every background and wanted colour of a coarse grid reads once shaded.
    for (std::uint32_t bg = 0; bg < 216; ++bg)
        for (std::uint32_t fg = 0; fg < 216; fg += 7) {
            const auto colour = [](std::uint32_t i) {
                return 0xFF000000u | (i / 36 * 51) << 16 | (i / 6 % 6 * 51) << 8 | (i % 6 * 51);
            };
            EXPECT_GE(ContrastRatio(ReadableOn(colour(bg), colour(fg)), colour(bg)), kReadableContrast)
                << std::hex << colour(fg) << " on " << colour(bg);
        }
}

} // namespace
} // namespace tavorix
