/*
 * Runs `tavorix-cli composition` on fixture files and compares the tab-separated count or
 * percentage table it prints. The cases cover a DNA table, a protein table and a missing or absent
 * file, and the separate tests check the one-line error and the `-o` file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;
using test::TestDataDir;

std::string Fixture(const std::string& name) { return (TestDataDir() / "composition" / name).string(); }

// One case: `what` names it in failure messages, `status` is the expected exit code, and `out` is
// checked only when `status` is 0.
struct CompositionCliCase {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    std::string out;
};

class CompositionCli : public ::testing::TestWithParam<CompositionCliCase> {};

TEST_P(CompositionCli, PrintsTheTable) {
    const CompositionCliCase& c = GetParam();
    std::vector<std::string> arguments{"composition"};
    // An argument starting with '@' is replaced by the path of that fixture, so cases can mix
    // fixture files with literal options.
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument.rfind("@", 0) == 0 ? Fixture(argument.substr(1)) : argument);
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.err;
    // Failing runs print nothing worth comparing, so only the status is checked for them.
    if (c.status == 0) {
        EXPECT_EQ(result.out, c.out) << c.what;
    }
}

const std::string kBaseHeader = "name\tA\tG\tC\tT\tU\n";
const std::string kAminoAcidHeader =
    "name\tAla\tArg\tAsn\tAsp\tCys\tGlu\tGln\tGly\tHis\tIle\tLeu\tLys\tMet\tPhe\tPro\tSer\tThr\tTrp\tTyr\tVal\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CompositionCli,
    ::testing::Values(
        CompositionCliCase{"counts", {"@bases.fasta"}, 0, kBaseHeader + "acgtn\t1\t1\t1\t1\t0\nséq\t2\t1\t0\t0\t0\n"},
        CompositionCliCase{"percentages with a point",
                           {"@bases.fasta", "--percent"},
                           0,
                           kBaseHeader +
                               "acgtn\t20.00\t20.00\t20.00\t20.00\t0.00\nséq\t66.67\t33.33\t0.00\t0.00\t0.00\n"},
        // The DNA records count no amino acid (their A, C, G, T are no Ala, Cys, Gly, Thr).
        CompositionCliCase{"a protein first gives the amino-acid table",
                           {"@protein.fasta", "@bases.fasta"},
                           0,
                           kAminoAcidHeader + "globine\t3\t0\t1\t1\t0\t0\t0\t0\t0\t0\t1\t2\t1\t0\t1\t1\t1\t1\t0\t2\n"
                                              "acgtn\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                              "séq\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"},
        CompositionCliCase{"a missing file", {"@absent.fasta"}, 1, ""}, CompositionCliCase{"no file", {}, 2, ""}));

// The error must be a single line starting with the program's prefix, so the '\n' count is exactly
// 1.
TEST(CompositionCli, ProblemsGiveOneLine) {
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"composition", Fixture("absent.fasta")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// With `-o`, the table goes to the file and standard output stays empty; séq's é is the single
// byte 0xE9 there, while it is UTF-8 on standard output.
TEST(CompositionCli, WritesTheOutputFile) {
    test::TempDir folder;
    const auto output = folder / "composition.txt";
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"composition", Fixture("bases.fasta"), "-o", output.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // Files are Windows-1252, like every file the program writes.
    EXPECT_EQ(test::ReadFile(output), kBaseHeader + "acgtn\t1\t1\t1\t1\t0\ns\xE9q\t2\t1\t0\t0\t0\n");
}

} // namespace
} // namespace tavorix
