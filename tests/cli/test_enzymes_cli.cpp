/*
 * Checks the enzymes subcommand in four ways. It prints the built-in enzyme list as a
 * tab-separated table and reads a .zym list. It converts between the .zym and .tvr list formats,
 * chosen by the output file's extension. It fails with one error line on bad files. Tables are
 * compared through Lines, so line counts include the header row.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Splits text at each newline. Any text after the last newline is dropped, and an empty string
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

const std::string kHeader = "name\tsite\tlength\tcoupamont\tdecalamont\tcoupaval\tdecalaval\tnumsite\tcochee";

TEST(EnzymesCli, DefaultListTable) {
    const auto result = RunProgram(TAVORIX_CLI, {"enzymes"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // One header line plus 618 enzyme rows.
    ASSERT_EQ(lines.size(), 619u);
    EXPECT_EQ(lines[0], kHeader);
    // Rows are searched for rather than indexed, so the check does not depend on the list's order.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EcoRI\tGAATTC\t6\t127\t0\t-5\t4\t1\t0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "BplI\tGAGNNNNNCTC\t11\t-8\t-5\t13\t-5\t1\t0"), lines.end());
}

TEST(EnzymesCli, SeqaidListTableAndConversionsRoundTrip) {
    test::TempDir dir;
    const std::string zym = (test::TestDataDir() / "common.zym").string();
    const auto table = RunProgram(TAVORIX_CLI, {"enzymes", zym});
    ASSERT_EQ(table.status, 0) << table.err;
    // The .zym fixture yields 40 enzyme rows after the header.
    EXPECT_EQ(Lines(table.out).size(), 41u);
    EXPECT_EQ(Lines(table.out)[6], "BsaI\tGGTCTC\t6\t127\t0\t1\t4\t1\t1");

    const std::string tvr = (dir / "liste.tvr").string();
    // Writing a .tvr file and reading it back must give the same table, and so must converting
    // that .tvr to .zym. Neither conversion may lose anything the table shows.
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"enzymes", zym, "-o", tvr}).status, 0);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"enzymes", tvr}).out, table.out);

    const std::string again = (dir / "again.zym").string();
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"enzymes", tvr, "-o", again}).status, 0);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"enzymes", again}).out, table.out);
    // The .zym file written separates its lines with CR LF.
    EXPECT_NE(test::ReadFile(again).find("\r\n6,BsaI,GGTCTC,+6,GAGACC,-6\r\n"), std::string::npos);
}

// One failing invocation: a label for messages, the arguments, and the expected exit status.
struct FailureCase {
    const char* what;
    std::vector<std::string> arguments;
    int status;
};

class EnzymesCliFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(EnzymesCliFailure, OneLineOnStandardError) {
    test::TempDir dir;
    // The length argument keeps the embedded zero byte, where the plain C-string constructor would
    // stop. 80 filler bytes follow this short header.
    test::WriteFile(dir / "court.tvr", std::string("\x0B\x01Tavorix E\x05\x00", 13) + std::string(80, 'A'));
    test::WriteFile(dir / "vide.txt", "pas une liste REBASE\n");
    std::vector<std::string> arguments;
    // Arguments starting with @ become paths inside the temporary folder; absent.tvr, liste.doc
    // and sortie.txt are never created.
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(argument.rfind("@", 0) == 0 ? (dir / argument.substr(1)).string() : argument);
    const auto result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, GetParam().status) << GetParam().what;
    // Only input errors (status 1) are checked for a single prefixed line; the standard error of
    // usage errors is left unchecked.
    if (GetParam().status == 1) {
        EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// Each case names a file or option that must be refused, including writing a list to a .txt file
// with -o.
INSTANTIATE_TEST_SUITE_P(Cases, EnzymesCliFailure,
                         testing::Values(FailureCase{"missing list", {"enzymes", "@absent.tvr"}, 1},
                                         FailureCase{"truncated own list", {"enzymes", "@court.tvr"}, 1},
                                         FailureCase{"REBASE file without enzymes", {"enzymes", "@vide.txt"}, 1},
                                         FailureCase{"unknown list extension", {"enzymes", "@liste.doc"}, 1},
                                         FailureCase{"REBASE cannot be written", {"enzymes", "-o", "@sortie.txt"}, 1},
                                         FailureCase{"unknown option", {"enzymes", "--nope"}, 2}));

} // namespace
} // namespace tavorix
