/*
 * Runs the translate command on fixture files and checks the exact protein records it writes to
 * standard output, with CRLF endings and <Pro> and <Nom:...> tags in each header. In the case
 * table, an argument starting with @ names a file in the files fixture directory. The cases cover
 * modes 0 to 3, reading frames, circular records, a genetic code from the record or from the
 * option, and errors: status 1 when no DNA record is given and status 2 for bad option values. A
 * last test translates the whale mitochondrial genome of the examples.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Resolves a name in the files directory of the test data.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "files" / name).string(); }

struct TranslateCase {
    const char* what;
    std::vector<std::string> arguments; // "@name" is a fixture of tests/data/files
    int status;
    std::string out;
};

class TranslateCli : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateCli, WritesTheTranslationsAsFasta) {
    const TranslateCase& c = GetParam();
    std::vector<std::string> arguments{"translate"};
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument.rfind("@", 0) == 0 ? Fixture(argument.substr(1)) : argument);
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.err;
    // Output is compared only on success; every failure must print nothing on standard output.
    if (c.status == 0)
        EXPECT_EQ(result.out, c.out) << c.what;
    else
        EXPECT_EQ(result.out, "");
}

// In mode 1 the --frame 2 value has no effect, so deux gives MK as frame 3 does. Mode 2 leaves
// stops out (MAG, PN). The record's mitochondrial code gives MMW, while --code universal gives MI
// and drops the <MitM> tag. Cases are named by index because their descriptions hold spaces and
// commas, which are not allowed in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateCli,
    ::testing::Values(
        TranslateCase{"mode 0, frame 1",
                      {"@two.fasta"},
                      0,
                      "> adn_un adn un <Pro> <Nom:adn un>\r\n MA\r\n> deux deux <Pro> <Nom:deux>\r\n P\r\n"},
        TranslateCase{"frame 3",
                      {"@two.fasta", "--frame", "3"},
                      0,
                      "> adn_un adn un <Pro> <Nom:adn un>\r\n GLR\r\n> deux deux <Pro> <Nom:deux>\r\n MK\r\n"},
        TranslateCase{"first open reading frame ignores the frame",
                      {"@two.fasta", "--mode", "1", "--frame", "2"},
                      0,
                      "> adn_un adn un <Pro> <Nom:adn un>\r\n MA\r\n> deux deux <Pro> <Nom:deux>\r\n MK\r\n"},
        TranslateCase{"to the end, stops left out",
                      {"@two.fasta", "--mode", "2"},
                      0,
                      "> adn_un adn un <Pro> <Nom:adn un>\r\n MAG\r\n> deux deux <Pro> <Nom:deux>\r\n PN\r\n"},
        // Proteins are passed over; the circular plasmid's last frame runs
        // across the origin; the record's own mitochondrial code reads AUA and UGA.
        TranslateCase{"edited file: own codes and circular continuation",
                      {"@mixed.edi", "--mode", "3"},
                      0,
                      "> pMini petit plasmide <Pro> <Nom:pMini> <Circ>\r\n MKGP\r\n"
                      "> mito code <Pro> <Nom:mito> <MitM>\r\n MMW\r\n"},
        TranslateCase{"code given for every record",
                      {"@mixed.edi", "--code", "universal"},
                      0,
                      "> pMini petit plasmide <Pro> <Nom:pMini> <Circ>\r\n MKGP\r\n"
                      "> mito code <Pro> <Nom:mito>\r\n MI\r\n"},
        TranslateCase{"only proteins", {"@protein.fasta"}, 1, ""},
        TranslateCase{"bad mode", {"@two.fasta", "--mode", "4"}, 2, ""},
        TranslateCase{"bad frame", {"@two.fasta", "--frame", "0"}, 2, ""},
        TranslateCase{"bad code", {"@two.fasta", "--code", "bacterial"}, 2, ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Forcing the mitochondrial code on the whale genome puts <MitM> in the header.
TEST(TranslateCli, MitochondrialGenomeOfTheExamples) {
    const std::string whale = (test::ExamplesDir() / "mito_baleine.fasta").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"translate", whale, "--mode", "3", "--code", "mitochondrial"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.rfind("> gi|5819095|ref|NC_001321.", 0), 0u);
    EXPECT_NE(result.out.find("<MitM>"), std::string::npos);
    // More than 1000 bytes shows the genome produced long translations, not just a header.
    EXPECT_GT(result.out.size(), 1000u);
}

} // namespace
} // namespace tavorix
