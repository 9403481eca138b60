/*
 * Runs the command-line program as a child process for the tm, pcr and orfs commands. It compares
 * standard output, standard error and exit status with fixed expected text. A table of cases, each
 * holding its arguments, exact output and status, drives one parameterized test. Separate tests
 * check three things: bad primers and limits fail with a single French error line, non-DNA records
 * are skipped with a warning, and the genetic code used for ORFs is the record's own unless an
 * option names another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Paths are turned into strings because RunProgram takes its arguments as strings.
std::string Data(const std::string& path) { return (test::TestDataDir() / path).string(); }
std::string Example(const std::string& name) { return (test::ExamplesDir() / name).string(); }

// The facing-away cases below use the reverse complement of each M13 primer, swapped:
// ACTGGCCGTCGTTTTAC is the reverse complement of this forward primer, and GTCATAGCTGTTTCCTG that
// of kM13Reverse.
const std::string kM13Forward = "GTAAAACGACGGCCAGT";
const std::string kM13Reverse = "CAGGAAACAGCTATGAC";
// When no product is found, this header line alone is the whole expected output, as in the 5 kb
// and refused-mismatch cases.
const std::string kPcrHeader = "sequence\tstart\tend\tlength\tforward\treverse\n";

// Command, expected standard output, expected exit status.
struct CliCase {
    // Label printed with each failed expectation, so a failure names its case.
    const char* what;
    std::vector<std::string> arguments;
    // Exact standard output, compared byte for byte.
    std::string out;
    int status;
};

class PrimerCommands : public testing::TestWithParam<CliCase> {};

// Each case runs the program once; standard error is shown only as context for a wrong status.
TEST_P(PrimerCommands, GiveTheirTable) {
    const CliCase& c = GetParam();
    const auto result = RunProgram(TAVORIX_CLI, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.what;
    // Only a successful run must leave standard error empty; on failure it carries the message.
    if (c.status == 0) {
        EXPECT_EQ(result.err, "") << c.what;
    }
}

// Worked numbers: for tm, GTAAAACGACGGCCAGT has 5 G and 4 C, so GC is 9/17 = 52.94 %, and the
// Wallace rule 2×8 A/T + 4×9 G/C gives 52.00. The lowercase primer comes back in capitals. The
// product 4365..4467 is 103 bases. Across the origin, 5601..80 with length 160 implies a 5680-base
// ring, which fits 4451..4381 being 5611 long. With a 5000 limit that 5611-base product is
// dropped. In the FASTA case the product starts with the mismatched primer as given and is split
// 60 + 43.
INSTANTIATE_TEST_SUITE_P(
    Golden, PrimerCommands,
    testing::Values(
        CliCase{"tm",
                {"tm", kM13Forward, "caggaaacagctatgac"},
                "primer\tlength\tgc\ttm\nGTAAAACGACGGCCAGT\t17\t52.94\t49.17\nCAGGAAACAGCTATGAC\t17\t47.06\t43.60\n",
                0},
        CliCase{"tm, Wallace",
                {"tm", kM13Forward, "--method", "wallace"},
                "primer\tlength\tgc\ttm\nGTAAAACGACGGCCAGT\t17\t52.94\t52.00\n",
                0},
        CliCase{"tm, salt and strands",
                {"tm", kM13Forward, "--na", "200", "--conc", "250"},
                "primer\tlength\tgc\ttm\nGTAAAACGACGGCCAGT\t17\t52.94\t58.25\n",
                0},
        CliCase{"M13 on a vector",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", kM13Forward, "--reverse", kM13Reverse},
                kPcrHeader + "AB031077\t4365\t4467\t103\tforward\treverse\n",
                0},
        CliCase{
            "across the origin",
            {"pcr", Data("pcr/pMG103.embl"), "--forward", "TACGCGCAGAAAAAAAGGAT", "--reverse", "GCGCGCCAAGTTCGGGATTC"},
            kPcrHeader + "AB031077\t5601\t80\t160\tforward\treverse\n",
            0},
        CliCase{"facing away: the long way round the ring",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", "GTCATAGCTGTTTCCTG", "--reverse", "ACTGGCCGTCGTTTTAC"},
                kPcrHeader + "AB031077\t4451\t4381\t5611\tforward\treverse\n",
                0},
        CliCase{"facing away, 5 kb at most: no product",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", "GTCATAGCTGTTTCCTG", "--reverse", "ACTGGCCGTCGTTTTAC",
                 "--max-length", "5000"},
                kPcrHeader,
                0},
        CliCase{"a mismatch refused",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", "GTAATACGACGGCCAGT", "--reverse", kM13Reverse},
                kPcrHeader,
                0},
        CliCase{"a mismatch allowed",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", "GTAATACGACGGCCAGT", "--reverse", kM13Reverse,
                 "--mismatches", "1"},
                kPcrHeader + "AB031077\t4365\t4467\t103\tforward\treverse\n",
                0},
        CliCase{"the products as FASTA",
                {"pcr", Data("pcr/pMG103.embl"), "--forward", "GTAATACGACGGCCAGT", "--reverse", kM13Reverse,
                 "--mismatches", "1", "--fasta"},
                ">AB031077 4365-4467 103 pb forward/reverse\n"
                "GTAATACGACGGCCAGTGCCAAGCTTGCATGCCTGCAGGTCGACTCTAGAGGATCCCCGG\n"
                "GTACCGAGCTCGAATTCGTAATCATGGTCATAGCTGTTTCCTG\n",
                0},
        CliCase{"orfs, mitochondrial code",
                {"orfs", Data("pcr/pMG103.embl"), "--min-aa", "250", "--code", "mitochondrial"},
                "sequence\tstrand\tframe\tstart\tend\tnt\taa\n",
                0}));

// Each bad input must give exactly the French message shown; positions count from 1, so the N of
// GTAAANCG is at 6.
TEST(PrimerCommandsErrors, BadPrimersAndLimitsSayWhyInOneLine) {
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"tm", "GTAAANCG"}),
                             "amorce « GTAAANCG » : « N » en position 6 n'est pas une base A, C, G ou T");
    // Primers shorter than 8 bases are refused; ACGT has 4.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"tm", "ACGT"}),
                             "amorce « ACGT » : 4 bases, il en faut au moins 8");
    // A strand concentration of 0 is outside the accepted range.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"tm", kM13Forward, "--conc", "0"}),
                             "concentration des brins hors limites");
    // U is not accepted even in the reverse primer; the message is prefixed with the primer's
    // role, and the position is 17, the last base.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"pcr", Data("pcr/pMG103.embl"), "--forward", kM13Forward,
                                                      "--reverse", "CAGGAAACAGCTATGAU"}),
                             "amorce antisens : amorce « CAGGAAACAGCTATGAU » : « U » en position 17");
    // The mismatch count is limited to 0 through 5, and the message gives that range.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"pcr", Data("pcr/pMG103.embl"), "--forward", kM13Forward,
                                                      "--reverse", kM13Reverse, "--mismatches", "9"}),
                             "nombre de mésappariements hors limites : 9 (de 0 à 5)");
    // A negative minimum ORF length is refused.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"orfs", Data("pcr/pMG103.embl"), "--min-aa", "-2"}),
                             "longueur minimale des ORF hors limites");
}

// A protein file is given before the DNA file: both commands must skip it with a warning on
// standard error, keep going, and exit with 0.
TEST(PrimerCommandsErrors, ProteinsArePassedOverWithAWarning) {
    const std::string protein = Data("files/protein.gb");
    const auto pcr = RunProgram(
        TAVORIX_CLI, {"pcr", protein, Data("pcr/pMG103.embl"), "--forward", kM13Forward, "--reverse", kM13Reverse});
    EXPECT_EQ(pcr.status, 0) << pcr.err;
    EXPECT_EQ(pcr.out, kPcrHeader + "AB031077\t4365\t4467\t103\tforward\treverse\n");
    // The pcr and orfs warnings use different wording, so each is searched with its own phrase.
    EXPECT_NE(pcr.err.find("n'est pas une séquence d'ADN, passée"), std::string::npos) << pcr.err;
    const auto orfs = RunProgram(TAVORIX_CLI, {"orfs", protein});
    EXPECT_EQ(orfs.status, 0) << orfs.err;
    // With only a protein as input, orfs still writes its header line.
    EXPECT_EQ(orfs.out, "sequence\tstrand\tframe\tstart\tend\tnt\taa\n");
    EXPECT_NE(orfs.err.find("est une protéine, passée"), std::string::npos) << orfs.err;
}

// The whale's mitochondrial genome carries no <MitM> marker: its own code is
// the universal one. Read with the mitochondrial code, where TGA reads Trp,
// its genes give more long ORFs.
TEST(PrimerCommandsErrors, TheRecordsGeneticCodeOrTheOneAskedFor) {
    // Without --code, the record's own genetic code is used.
    const auto own = RunProgram(TAVORIX_CLI, {"orfs", Example("mito_baleine.fasta"), "--min-aa", "300"});
    const auto universal =
        RunProgram(TAVORIX_CLI, {"orfs", Example("mito_baleine.fasta"), "--min-aa", "300", "--code", "universal"});
    const auto mitochondrial =
        RunProgram(TAVORIX_CLI, {"orfs", Example("mito_baleine.fasta"), "--min-aa", "300", "--code", "mitochondrial"});
    ASSERT_EQ(own.status, 0) << own.err;
    // The own-code run must match the explicit universal run exactly.
    EXPECT_EQ(own.out, universal.out);
    // Counting newlines compares row counts, since each output has one header line and one line
    // per ORF.
    EXPECT_GT(std::count(mitochondrial.out.begin(), mitochondrial.out.end(), '\n'),
              std::count(universal.out.begin(), universal.out.end(), '\n'));
}

} // namespace
} // namespace tavorix
