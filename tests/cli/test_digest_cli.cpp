/*
 * Runs the command-line program's digest subcommand on enzyme fixtures and an example plasmid,
 * then compares its exact standard output or its written table file. Each case builds an argument
 * list and calls RunProgram. It checks the exit status first, so a failed run shows its standard
 * error instead of a text mismatch. Status 2 marks usage errors and status 1 input errors.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Builds the path of a file in the enzymes fixture folder.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "enzymes" / name).string(); }

TEST(DigestCli, InfosOfEachDnaRecordSeparatedByAnEmptyLine) {
    // proteine.fasta comes first yet adds nothing to the output: only the two DNA records of
    // digest.fasta are reported, separated by one empty line with none after the last. A record
    // without a site gets only its title and a cut count of 0, with no fragment list.
    const auto result =
        RunProgram(TAVORIX_CLI, {"digest", Fixture("proteine.fasta"), Fixture("digest.fasta"), "--enzyme", "EcoRI"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Séquence lineaire coupée par l'enzyme EcoRI\n"
                          "2 coupures\n"
                          "(les positions de coupure sont données pour le brin 5'-3')\n"
                          "Fragments :\n"
                          "1-3 longueur : 3\n"
                          "4-46 longueur : 43\n"
                          "47-53 longueur : 7\n"
                          "total : 53\n"
                          "\n"
                          "Séquence sansSite coupée par l'enzyme EcoRI\n"
                          "0 coupures\n");
}

TEST(DigestCli, CircularPlasmid) {
    const auto result =
        RunProgram(TAVORIX_CLI, {"digest", (test::ExamplesDir() / "pPCP1.edi").string(), "--enzyme", "EcoRI"});
    ASSERT_EQ(result.status, 0) << result.err;
    // On a circular sequence the first fragment wraps past the end: 8754 to 9609 is 856 bases, and
    // 1 to 546 adds 546, giving 1402. The three lengths 1402 + 1416 + 6791 add up to the 9609
    // total.
    EXPECT_EQ(result.out, "Séquence circulaire pPCP1 coupée par l'enzyme EcoRI\n"
                          "3 coupures\n"
                          "(les positions de coupure sont données pour le brin 5'-3')\n"
                          "Fragments :\n"
                          "8754-546 longueur : 1402\n"
                          "547-1962 longueur : 1416\n"
                          "1963-8753 longueur : 6791\n"
                          "total : 9609\n");
}

TEST(DigestCli, TableOfCutCounts) {
    test::TempDir dir;
    const std::string out = (dir / "tableau.txt").string();
    const auto result = RunProgram(TAVORIX_CLI, {"digest", "--table", Fixture("digest.fasta"), "--enzyme", "EcoRI",
                                                 "--enzyme", "BamHI", "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    // The file written with -o holds é as the single byte E9, while standard output carries UTF-8.
    // The columns come out BamHI then EcoRI, although EcoRI was given first.
    EXPECT_EQ(test::ReadFile(out), "Nombre de coupures des s\xE9quences par les diff\xE9rentes enzymes\n"
                                   "\tBamHI\tEcoRI\n"
                                   "lineaire\t1\t2\n"
                                   "sansSite\t0\t0\n");
}

TEST(DigestCli, UsageAndInputErrors) {
    // Without --table, giving no enzyme and giving two enzymes are both usage errors with status
    // 2.
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"digest", Fixture("digest.fasta")}).status, 2);
    EXPECT_EQ(
        RunProgram(TAVORIX_CLI, {"digest", Fixture("digest.fasta"), "--enzyme", "EcoRI", "--enzyme", "BamHI"}).status,
        2);
    const auto result = RunProgram(TAVORIX_CLI, {"digest", Fixture("proteine.fasta"), "--enzyme", "EcoRI"});
    EXPECT_EQ(result.status, 1);
    // rfind with start 0 checks that standard error begins with the program prefix.
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u);
}

} // namespace
} // namespace tavorix
