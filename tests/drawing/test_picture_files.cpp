/*
 * Tests how maps are saved as pictures. FormatForPath picks a format from a name's extension, and
 * PictureFilter and OfferedPictureTypes list the same formats for the file dialog. PictureName
 * settles the name from what was typed and the chosen filter entry, and SavePicture writes the
 * file. WriteBmp, IndexColours and WriteJpeg are checked on their own, byte by byte where the
 * format fixes the layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/encoding.h"
#include "drawing/colour_palette.h"
#include "drawing/picture_files.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

class FormatByExtension : public ::testing::TestWithParam<std::pair<const char*, std::optional<PictureFormat>>> {};

// Case does not matter; a name with no extension, or with its dot only in a folder name, has no
// format.
TEST_P(FormatByExtension, ComparedInUpperCase) { EXPECT_EQ(FormatForPath(GetParam().first), GetParam().second); }

// Only the formats really written have one; a name of any other kind has none.
INSTANTIATE_TEST_SUITE_P(
    Names, FormatByExtension,
    ::testing::Values(std::pair{"carte.png", PictureFormat::Png}, std::pair{"CARTE.PNG", PictureFormat::Png},
                      std::pair{"carte.Gif", PictureFormat::Gif}, std::pair{"carte.jpg", PictureFormat::Jpeg},
                      std::pair{"carte.jpeg", PictureFormat::Jpeg}, std::pair{"carte.bmp", PictureFormat::Bmp},
                      std::pair{"carte.svg", PictureFormat::Svg}, std::pair{"carte.PDF", PictureFormat::Pdf},
                      std::pair{"carte.ico", std::nullopt}, std::pair{"carte.emf", std::nullopt},
                      std::pair{"carte.wmf", std::nullopt}, std::pair{"carte.txt", std::nullopt},
                      std::pair{"carte", std::nullopt}, std::pair{"dossier.png/carte", std::nullopt}));

TEST(PictureFiles, TheTypeListOffersOnlyWhatIsWritten) {
    const std::string filter = PictureFilter();
    EXPECT_TRUE(filter.starts_with("Tout (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.svg;*.pdf)|"));
    for (const char* absent : {"ico", "emf", "wmf", "MetaFichiers", "Ic"})
        EXPECT_EQ(filter.find(absent), std::string::npos) << absent;
    // Each offered type's extension maps back to the format it claims.
    for (const TPictureType& type : OfferedPictureTypes())
        EXPECT_EQ(FormatForPath(std::string("a") + type.extension), type.format) << type.extension;
}

struct NameCase {
    const char* chosen;
    int filterEntry;   // 0 "Tout", 1 PNG, 2 GIF... in the order of the list
    const char* saved; // empty when refused
};

class PictureNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNames, AnExtensionOfNoOfferedTypeGetsTheChosenOne) {
    const PictureNameResult name = PictureName(GetParam().chosen, GetParam().filterEntry);
    // An empty saved name marks a case where PictureName must refuse with a message instead of
    // giving a path.
    if (*GetParam().saved == 0) {
        EXPECT_TRUE(name.Is(PictureNameReason::UnknownExtension));
        EXPECT_EQ(name.text, Fr("L'extension « .emf » n'est pas un type d'image proposé : nommez l'image en "
                                ".png, .gif, .jpg, .jpeg, .bmp, .svg ou .pdf, ou choisissez son type dans la liste."));
    } else {
        EXPECT_TRUE(name.Ok());
        EXPECT_EQ(name.path, std::filesystem::path(GetParam().saved));
    }
}

// An offered extension is kept whatever entry is chosen, while an unknown one gets the chosen
// type's extension added. Entries follow the filter's order, so 5 is BMP and 7 PDF.
INSTANTIATE_TEST_SUITE_P(Cases, PictureNames,
                         ::testing::Values(NameCase{"feuille.png", 3, "feuille.png"}, // its own extension wins
                                           NameCase{"feuille.JPEG", 0, "feuille.JPEG"},
                                           NameCase{"feuille.emf", 1, "feuille.emf.png"}, // PNG chosen
                                           NameCase{"feuille.txt", 5, "feuille.txt.bmp"}, // BMP chosen
                                           NameCase{"feuille", 7, "feuille.pdf"},
                                           NameCase{"feuille", 0, "feuille.png"}, // "Tout": the default
                                           NameCase{"feuille.emf", 0, ""}));      // "Tout": a message

TEST(PictureFiles, AnUnknownExtensionIsNeverWrittenAsABitmap) {
    test::TempDir dir;
    // SavePicture refuses the same unknown extension and creates no file under that name.
    const WriteResult refused = SavePicture(dir / "feuille.emf", TPixelBuffer(5, 5, 0xFFFFFFFF));
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.text.find(Fr("aucun type d'image")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "feuille.emf"));
}

// Reads four bytes at offset at as a little-endian unsigned value, last byte first; the caller
// must make sure four bytes are there.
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
    // A row of 3 pixels at 3 bytes each is 9 bytes, padded to 12, a multiple of four, after the
    // 54-byte header: 54 + 2 × 12 = 78.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The header holds the file size at offset 2, the width at 18, the height at 22 and the bits
    // per pixel at 28.
    EXPECT_EQ(Le32(bytes, 2), bytes.size());
    EXPECT_EQ(Le32(bytes, 18), 3u);
    EXPECT_EQ(Le32(bytes, 22), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    // The bottom row comes first; its last pixel is blue, green, red.
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 6]), 0xC0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 8]), 0xA0);
    // The top row begins at 54 + 12; its first pixel's blue is 0x30 and its red 0x10.
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 12]), 0x30);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 14]), 0x10);
}

TEST(PictureFiles, PaletteIsExactForFewColoursAndReducedBeyond256) {
    TPixelBuffer few(4, 1);
    few.pixels = {0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFF0000FF};
    const TIndexedPicture exact = IndexColours(few);
    // Three distinct colours among four pixels give a palette of exactly three, with the alpha
    // byte dropped.
    ASSERT_EQ(exact.palette.size(), 3u);
    for (std::size_t i = 0; i < few.pixels.size(); ++i)
        EXPECT_EQ(exact.palette[exact.indices[i]], few.pixels[i] & 0xFFFFFF);

    // 64 reds by 64 greens give 4096 colours, far beyond a 256-entry palette.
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
    // After reduction, red and green each stay within 24 of the source; blue is not checked.
    EXPECT_LE(worst, 24);
}

TEST(PictureFiles, JpegStreamHasItsMarkers) {
    TPixelBuffer picture(16, 8, 0xFF336699);
    std::ostringstream out;
    ASSERT_TRUE(WriteJpeg(out, picture));
    const std::string bytes = out.str();
    ASSERT_GT(bytes.size(), 4u);
    // A JPEG stream starts with the FF D8 marker and ends with FF D9.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 1]), 0xD9);
}

TEST(PictureFiles, SaveGoesThroughATemporaryNameAndKeepsTheOldFileOnFailure) {
    test::TempDir dir;
    const auto target = dir / "carte.png";
    test::WriteFile(target, "ancien");
    // An empty buffer cannot be saved, and the old content must survive the failure.
    EXPECT_FALSE(SavePicture(target, TPixelBuffer()).Ok());
    EXPECT_EQ(test::ReadFile(target), "ancien");
    ASSERT_TRUE(SavePicture(target, TPixelBuffer(5, 5, 0xFFFFFFFF)).Ok());
    // A PNG file begins with one byte and then "PNG".
    EXPECT_EQ(test::ReadFile(target).substr(1, 3), "PNG");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // Only the target remains in the folder, so no temporary file is left behind.
    EXPECT_EQ(files, 1);
    const WriteResult missing = SavePicture(dir / "absent" / "carte.gif", TPixelBuffer(5, 5));
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(missing.text.empty());
}

TEST(PictureFiles, JpegNamedJpegIsAJpeg) {
    test::TempDir dir;
    ASSERT_TRUE(SavePicture(dir / "carte.jpeg", TPixelBuffer(6, 6, 0xFF000000)).Ok());
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFile(dir / "carte.jpeg")[0]), 0xFF);
    // Both .jpeg and an upper-case .JPG give a file that starts with a JPEG marker's 0xFF.
    ASSERT_TRUE(SavePicture(dir / "carte.JPG", TPixelBuffer(6, 6, 0xFF000000)).Ok());
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFile(dir / "carte.JPG")[0]), 0xFF);
}

} // namespace
} // namespace tavorix
