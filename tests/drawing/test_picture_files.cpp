#include <gtest/gtest.h>

#include <sstream>

#include "drawing/colour_palette.h"
#include "drawing/picture_files.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

class FormatByExtension : public ::testing::TestWithParam<std::pair<const char*, PictureFormat>> {};

TEST_P(FormatByExtension, ComparedInUpperCase) { EXPECT_EQ(FormatForPath(GetParam().first), GetParam().second); }

INSTANTIATE_TEST_SUITE_P(
    Names, FormatByExtension,
    ::testing::Values(std::pair{"carte.png", PictureFormat::Png}, std::pair{"CARTE.PNG", PictureFormat::Png},
                      std::pair{"carte.Gif", PictureFormat::Gif}, std::pair{"carte.jpg", PictureFormat::Jpeg},
                      std::pair{"carte.jpeg", PictureFormat::Bmp}, std::pair{"carte.bmp", PictureFormat::Bmp},
                      std::pair{"carte.ico", PictureFormat::Bmp}, std::pair{"carte", PictureFormat::Bmp},
                      std::pair{"dossier.png/carte", PictureFormat::Bmp}));

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(PictureFiles, BitmapIsBottomUp24BitsWithPaddedRows) {
    TPixelBuffer picture(3, 2);
    picture.At(0, 0) = 0xFF102030; // top-left
    picture.At(2, 1) = 0xFFA0B0C0; // bottom-right
    std::ostringstream out;
    ASSERT_TRUE(WriteBmp(out, picture));
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Le32(bytes, 2), bytes.size());
    EXPECT_EQ(Le32(bytes, 18), 3u);
    EXPECT_EQ(Le32(bytes, 22), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    // The bottom row comes first; its last pixel is blue, green, red.
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 6]), 0xC0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 8]), 0xA0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 12]), 0x30);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 14]), 0x10);
}

TEST(PictureFiles, PaletteIsExactForFewColoursAndReducedBeyond256) {
    TPixelBuffer few(4, 1);
    few.pixels = {0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFF0000FF};
    const TIndexedPicture exact = IndexColours(few);
    ASSERT_EQ(exact.palette.size(), 3u);
    for (std::size_t i = 0; i < few.pixels.size(); ++i)
        EXPECT_EQ(exact.palette[exact.indices[i]], few.pixels[i] & 0xFFFFFF);

    TPixelBuffer many(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            many.At(x, y) = Argb(255, x * 4, y * 4, (x + y) * 2);
    const TIndexedPicture reduced = IndexColours(many);
    EXPECT_EQ(reduced.palette.size(), 256u);
    ASSERT_EQ(reduced.indices.size(), many.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < many.pixels.size(); ++i) {
        const std::uint32_t p = many.pixels[i], q = reduced.palette[reduced.indices[i]];
        worst = std::max({worst, std::abs(int(Red(p)) - int(Red(q))), std::abs(int(Green(p)) - int(Green(q)))});
    }
    EXPECT_LE(worst, 24);
}

TEST(PictureFiles, JpegStreamHasItsMarkers) {
    TPixelBuffer picture(16, 8, 0xFF336699);
    std::ostringstream out;
    ASSERT_TRUE(WriteJpeg(out, picture));
    const std::string bytes = out.str();
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 1]), 0xD9);
}

TEST(PictureFiles, SaveGoesThroughATemporaryNameAndKeepsTheOldFileOnFailure) {
    test::TempDir dir;
    const auto target = dir / "carte.png";
    test::WriteFile(target, "ancien");
    EXPECT_FALSE(SavePicture(target, TPixelBuffer()));
    EXPECT_EQ(test::ReadFile(target), "ancien");
    ASSERT_TRUE(SavePicture(target, TPixelBuffer(5, 5, 0xFFFFFFFF)));
    EXPECT_EQ(test::ReadFile(target).substr(1, 3), "PNG");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
    const WriteResult missing = SavePicture(dir / "absent" / "carte.gif", TPixelBuffer(5, 5));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error.empty());
}

TEST(PictureFiles, JpegNamedJpegIsWrittenAsABitmap) {
    test::TempDir dir;
    ASSERT_TRUE(SavePicture(dir / "carte.jpeg", TPixelBuffer(6, 6, 0xFF000000)));
    EXPECT_EQ(test::ReadFile(dir / "carte.jpeg").substr(0, 2), "BM");
    ASSERT_TRUE(SavePicture(dir / "carte.JPG", TPixelBuffer(6, 6, 0xFF000000)));
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFile(dir / "carte.JPG")[0]), 0xFF);
}

} // namespace
} // namespace tavorix
