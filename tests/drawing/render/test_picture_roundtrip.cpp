// Each picture format written by the engine opens in Qt's own readers.
#include <gtest/gtest.h>

#include <QImageReader>

#include "drawing/picture_files.h"
#include "drawing/render/image_buffer.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Four opaque colours in blocks, as a figure made of a few strokes.
TPixelBuffer FewColours() {
    // Blocks six pixels wide and five tall cycle through the four colours by (x / 6 + y / 5) % 4.
    // For example, (13, 7) gives 2 + 1 = 3, the blue 0xFF0000BE. With only four colours, a GIF
    // palette can hold the picture exactly.
    TPixelBuffer picture(37, 23);
    const std::uint32_t colours[] = {0xFFFFFFFF, 0xFFBE0000, 0xFF00BE00, 0xFF0000BE};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = colours[(x / 6 + y / 5) % 4];
    return picture;
}

// A smooth picture of more than 256 colours.
TPixelBuffer Gradient() {
    TPixelBuffer picture(64, 48);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = Argb(255, x * 4, y * 5, 128);
    return picture;
}

QImage ReadBack(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    // The format is taken from the file's bytes rather than its extension, and the read picture is
    // converted to ARGB32 so that every format compares as 0xAARRGGBB words.
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Gives the mean absolute gap per colour channel, from 0 to 255: only the bytes at shifts 0, 8 and
// 16 are compared, so alpha is ignored, and the sum is divided by three per pixel. b is indexed by
// a's length, so callers check that the sizes match first.
double MeanDifference(const TPixelBuffer& a, const TPixelBuffer& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

// Gives the largest single-channel gap over the three colour bytes, with alpha ignored.
int WorstDifference(const TPixelBuffer& a, const TPixelBuffer& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int delta = int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF);
            worst = std::max(worst, std::abs(delta));
        }
    return worst;
}

struct FormatCase {
    const char* name;
    const char* qtFormat;
    // Whether the read-back pixels must equal the written ones exactly; otherwise a mean
    // difference of up to 8 is allowed.
    bool exact;
};

class RoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RoundTrip, FewColoursOpenInAnotherReader) {
    test::TempDir dir;
    const auto path = dir / GetParam().name;
    const TPixelBuffer picture = FewColours();
    ASSERT_TRUE(SavePicture(path, picture).Ok());
    QImageReader reader(QString::fromStdString(path.string()));
    reader.setDecideFormatFromContent(true);
    // Checks that the written bytes really are of the expected format, not just that the name
    // carries its extension.
    EXPECT_EQ(reader.format(), QByteArray(GetParam().qtFormat));
    const TPixelBuffer read = ToPixelBuffer(ReadBack(path));
    ASSERT_EQ(read.width, picture.width);
    ASSERT_EQ(read.height, picture.height);
    if (GetParam().exact)
        EXPECT_EQ(read, picture);
    else
        EXPECT_LE(MeanDifference(read, picture), 8); // JPEG blurs the sharp block edges
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(FormatCase{"carte.png", "png", true}, FormatCase{"carte.gif", "gif", true},
                                           FormatCase{"carte.bmp", "bmp", true},
                                           FormatCase{"carte.jpeg", "jpeg", false},
                                           FormatCase{"carte.JPG", "jpeg", false}));

TEST(RoundTripMany, GradientKeepsItsLooksInEveryFormat) {
    test::TempDir dir;
    const TPixelBuffer picture = Gradient();
    for (const char* name : {"g.png", "g.bmp", "g.gif", "g.jpg"}) {
        ASSERT_TRUE(SavePicture(dir / name, picture).Ok()) << name;
        const TPixelBuffer read = ToPixelBuffer(ReadBack(dir / name));
        ASSERT_EQ(read.width, 64) << name;
        ASSERT_EQ(read.height, 48) << name;
        // PNG and BMP must return the gradient unchanged, while GIF and JPEG may move any channel
        // by up to 16.
        const int tolerance = std::string(name) == "g.png" || std::string(name) == "g.bmp" ? 0 : 16;
        EXPECT_LE(WorstDifference(read, picture), tolerance) << name;
    }
}

TEST(RoundTripMany, PngKeepsTransparency) {
    test::TempDir dir;
    // Unlike the difference helpers, the exact comparison here also covers alpha, including the
    // half-transparent 0x80 pixel.
    TPixelBuffer picture(8, 8, 0x00000000);
    picture.At(3, 3) = 0x80FF0000;
    picture.At(4, 4) = 0xFF00FF00;
    ASSERT_TRUE(SavePicture(dir / "t.png", picture).Ok());
    EXPECT_EQ(ToPixelBuffer(ReadBack(dir / "t.png")), picture);
}

} // namespace
} // namespace tavorix
