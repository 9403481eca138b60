/*
 * Runs the pdb command on structure fixtures and checks the protein chains it writes as records on
 * standard output. A table of name, chain, length and offset goes to standard error, or with
 * --info and -o to a file. Another test shows that convert accepts a PDB entry as sequence input.
 * A parameterized test writes bad entries into a temporary directory and expects status 1 with a
 * single prefixed error line, or status 2 for an unknown option.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Resolves a file name inside the structure directory of the test data.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "structure" / name).string(); }

TEST(PdbCli, ChainsAsFastaAndTheirTableOnStandardError) {
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"pdb", Fixture("two_chains.pdb")});
    ASSERT_EQ(result.status, 0) << result.err;
    // Each record has a header built from the entry's text and tags, CRLF line endings, and
    // residues on a line starting with a space.
    EXPECT_EQ(result.out,
              "> two_chains_A TEST PROTEIN                            12-DEC-26   9TST TWO SMALL CHAINS FOR THE "
              "STRUCTURE TESTS MOL_ID: 1; SYNTHETIC  <Pro> <Nom:two_chains_A>\r\n MKVLAG\r\n"
              "> two_chains_B TEST PROTEIN                            12-DEC-26   9TST TWO SMALL CHAINS FOR THE "
              "STRUCTURE TESTS MOL_ID: 1; SYNTHETIC  <Pro> <Nom:two_chains_B>\r\n MKILG\r\n");
    // The table goes to standard error so standard output holds only the records; the offset
    // column is 0 for chain A and 9 for chain B of this fixture.
    EXPECT_EQ(result.err, "name\tchain\tlength\toffset\ntwo_chains_A\tA\t6\t0\ntwo_chains_B\tB\t5\t9\n");
}

// With --info and -o, nothing reaches standard output. The file lists every chain of both entries
// in argument order, with the four hemoglobin chains first.
TEST(PdbCli, InfoTableOfSeveralEntriesToAFile) {
    test::TempDir dir;
    const std::string out = (dir / "chains.tsv").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"pdb", "--info", "-o", out, (test::ExamplesDir() / "hemoglobine.pdb").string(),
                                 Fixture("two_chains.pdb")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(test::ReadFile(out), "name\tchain\tlength\toffset\n"
                                   "hemoglobine_A\tA\t141\t0\nhemoglobine_B\tB\t146\t0\n"
                                   "hemoglobine_C\tC\t141\t0\nhemoglobine_D\tD\t146\t0\n"
                                   "two_chains_A\tA\t6\t0\ntwo_chains_B\tB\t5\t9\n");
}

TEST(PdbCli, EntriesAreSequenceInputsOfTheOtherCommands) {
    test::TempDir dir;
    const std::string out = (dir / "chains.fasta").string();
    // A .pdb path is accepted wherever a sequence file is, here by convert.
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"convert", Fixture("two_chains.pdb"), "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string written = test::ReadFile(out);
    // Only chain B's record is searched for; its bytes must match what the pdb command writes.
    EXPECT_NE(written.find("<Nom:two_chains_B>\r\n MKILG\r\n"), std::string::npos);
}

struct PdbFailureCase {
    const char* what;
    // Written to entry.pdb; an empty value means no file is written, which makes the missing-file
    // case.
    std::string content; // written to entry.pdb; empty: the file is absent
    int status;
};

class PdbCliFailure : public testing::TestWithParam<PdbFailureCase> {};

TEST_P(PdbCliFailure, OneLineOnStandardError) {
    test::TempDir dir;
    const std::string entry = (dir / "entry.pdb").string();
    // The file is written only when there is content, so the "missing" case runs on an absent
    // path.
    if (!GetParam().content.empty()) test::WriteFile(entry, GetParam().content);
    std::vector<std::string> arguments{"pdb", entry};
    // Status 2 cases prepend an unknown option; the bad_usage content is a plain ATOM line, so
    // only the option causes the failure.
    if (GetParam().status == 2) arguments = {"pdb", "--no-such-option", entry};
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, "");
    // Only runtime failures (status 1) must start with the program prefix and hold exactly one
    // newline.
    if (GetParam().status == 1) {
        EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// The binary content is built with an explicit length of 11 because it holds null bytes, which a
// plain literal would end at. Case names come from the what field.
INSTANTIATE_TEST_SUITE_P(Cases, PdbCliFailure,
                         testing::Values(PdbFailureCase{"missing", "", 1},
                                         PdbFailureCase{"no_atom", "HEADER    EMPTY\nHETATM    1 FE   HEM A   1\nEND\n",
                                                        1},
                                         PdbFailureCase{"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0", 11), 1},
                                         PdbFailureCase{"bad_usage", "ATOM      1  CA  ALA A   1\n", 2}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace tavorix
