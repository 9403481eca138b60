/*
 * Checks the map subcommand, which draws a sequence map with enzyme cut sites into a picture file
 * named by -o. Parameterised cases read the PNG header to check width and height for circular,
 * linear and protein inputs. Other tests check that the file extension picks the image format,
 * that drawing repeats byte for byte, and that failing runs leave no picture behind. Status 2
 * marks usage errors such as a bad --size, and status 1 input and output errors.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Example reads from the examples folder, Fixture from the drawing fixtures.
std::string Example(const std::string& name) { return (test::ExamplesDir() / name).string(); }
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "drawing" / name).string(); }

// Reads four bytes from offset at, most significant first. Each char goes through unsigned char so
// bytes above 7F do not sign-extend into the high bits. The caller must make sure that at + 4
// bytes exist.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    // The PNG signature takes 8 bytes and the IHDR chunk's length and type 8 more, so the width
    // sits at byte 16 and the height at byte 20. Data that is too short or not PNG gives {0, 0},
    // which no case expects.
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    return {BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// One picture run: a label, the input file, extra options, and the expected width and height.
struct MapSizeCase {
    const char* what;
    std::string file;
    std::vector<std::string> options;
    std::uint32_t width, height;
};

class MapCli : public ::testing::TestWithParam<MapSizeCase> {};

TEST_P(MapCli, WritesAPictureOfTheExpectedSize) {
    const MapSizeCase& c = GetParam();
    test::TempDir dir;
    std::vector<std::string> arguments{"map", c.file};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    // -o goes last, after the case's own options.
    arguments.insert(arguments.end(), {"-o", (dir / "carte.png").string()});
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    ASSERT_EQ(result.status, 0) << c.what << "\n" << result.err;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    // Comparing pairs reports both dimensions when either one differs.
    EXPECT_EQ(PngSize(test::ReadFile(dir / "carte.png")), std::make_pair(c.width, c.height)) << c.what;
}

// By default a circular plasmid is drawn 300 by 300, and a linear sequence or a record without
// cuts 300 by 150; --size WxH sets both dimensions.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapCli,
    ::testing::Values(MapSizeCase{"circular plasmid, default size",
                                  Example("pPCP1.edi"),
                                  {"--enzyme", "EcoRI", "--enzyme", "BamHI", "--enzyme", "HindIII", "--name"},
                                  300,
                                  300},
                      MapSizeCase{
                          "linear sequence, default size", Fixture("lineaire.fasta"), {"--enzyme", "EcoRI"}, 300, 150},
                      MapSizeCase{"size asked for",
                                  Fixture("lineaire.fasta"),
                                  {"--size", "400x120", "--name", "--enzyme-names", "--enzyme", "BamHI"},
                                  400,
                                  120},
                      MapSizeCase{"protein, no cut", Example("pax6.fasta"), {"--name"}, 300, 150}));

TEST(MapCliFormats, TheExtensionChoosesTheFormat) {
    test::TempDir dir;
    // The expected leading bytes for each extension: GIF8 for GIF, FF D8 for JPEG under both .jpg
    // and .jpeg, and BM for BMP.
    const std::pair<const char*, std::string> cases[] = {
        {"carte.gif", "GIF8"}, {"carte.jpg", "\xFF\xD8"}, {"carte.jpeg", "\xFF\xD8"}, {"carte.bmp", "BM"}};
    for (const auto& [name, magic] : cases) {
        const auto result = RunProgram(TAVORIX_CLI, {"map", Fixture("lineaire.fasta"), "-o", (dir / name).string()});
        ASSERT_EQ(result.status, 0) << name << result.err;
        EXPECT_EQ(test::ReadFile(dir / name).substr(0, magic.size()), magic) << name;
    }
}

TEST(MapCliFormats, SameInputSamePictureAndCutsChangeIt) {
    test::TempDir dir;
    // draw captures the temporary folder by reference and returns the written bytes, so whole
    // pictures can be compared.
    auto draw = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments{"map", Example("pPCP1.edi"), "-o", (dir / name).string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        EXPECT_EQ(RunProgram(TAVORIX_CLI, arguments).status, 0);
        return test::ReadFile(dir / name);
    };
    const std::string first = draw("a.bmp", {"--enzyme", "EcoRI"});
    // Two identical runs must give identical files, while dropping the EcoRI cuts must change the
    // picture.
    EXPECT_EQ(first, draw("b.bmp", {"--enzyme", "EcoRI"}));
    EXPECT_NE(first, draw("c.bmp", {}));
}

struct MapErrorCase {
    const char* what;
    std::vector<std::string> arguments;
    int status;
};

class MapCliErrors : public ::testing::TestWithParam<MapErrorCase> {};

TEST_P(MapCliErrors, FailWithoutWritingAFile) {
    test::TempDir dir;
    // The length argument keeps the leading zero byte; the C-string constructor would give an
    // empty string.
    test::WriteFile(dir / "binaire.dat", std::string("\x00\x01\x02\xFF binaire", 11));
    std::vector<std::string> arguments{"map"};
    // @out and @binary stand for paths in the temporary folder; other arguments pass unchanged.
    for (const std::string& a : GetParam().arguments) {
        if (a == "@out")
            arguments.push_back((dir / "carte.png").string());
        else if (a == "@binary")
            arguments.push_back((dir / "binaire.dat").string());
        else
            arguments.push_back(a);
    }
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, GetParam().status) << GetParam().what;
    if (GetParam().status == 1) {
        EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Whatever the status, the picture must not exist afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir / "carte.png")) << GetParam().what;
}

// Sizes below or above the accepted range, a missing x, a sign, or two x separators are usage
// errors with status 2, as is a run without -o. The other cases are input errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapCliErrors,
    ::testing::Values(MapErrorCase{"unknown enzyme", {Example("pPCP1.edi"), "--enzyme", "Inconnue", "-o", "@out"}, 1},
                      MapErrorCase{"missing file", {Example("absent.edi"), "-o", "@out"}, 1},
                      MapErrorCase{"not a sequence file", {"@binary", "-o", "@out"}, 1},
                      MapErrorCase{"enzyme list missing",
                                   {Example("pPCP1.edi"), "--enzyme", "EcoRI", "--enzymes", "absent.tvr", "-o", "@out"},
                                   1},
                      MapErrorCase{"size too small", {Example("pPCP1.edi"), "--size", "20x300", "-o", "@out"}, 2},
                      MapErrorCase{"size too large", {Example("pPCP1.edi"), "--size", "300x5001", "-o", "@out"}, 2},
                      MapErrorCase{"size malformed", {Example("pPCP1.edi"), "--size", "300", "-o", "@out"}, 2},
                      MapErrorCase{"size with a sign", {Example("pPCP1.edi"), "--size", "300x+50", "-o", "@out"}, 2},
                      MapErrorCase{
                          "size with two crosses", {Example("pPCP1.edi"), "--size", "300x50x2", "-o", "@out"}, 2},
                      MapErrorCase{"no output", {Example("pPCP1.edi")}, 2}));

// An -o path inside a folder that does not exist fails with status 1 and the prefixed message.
TEST(MapCliErrorsOutput, AnUnwritableFolderIsAnError) {
    test::TempDir dir;
    const auto result =
        RunProgram(TAVORIX_CLI, {"map", Example("pPCP1.edi"), "-o", (dir / "absent" / "carte.png").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u);
}

} // namespace
} // namespace tavorix
