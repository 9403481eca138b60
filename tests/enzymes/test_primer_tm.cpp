/*
 * Checks primer melting temperatures, GC percent, self-complementarity, primer reading and the
 * French texts that report them. NearestNeighbourTm is compared, within 0.005 °C, with reference
 * values for twelve primers under four salt and strand conditions. WallaceTm, GcPercent and
 * SelfComplementary are checked on hand-counted cases. ReadPrimer and CheckTmConditions return a
 * reason code and, when they refuse, a CP1252 message that is compared after conversion to UTF-8.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/encoding.h"
#include "enzymes/primer_tm.h"

namespace tavorix {
namespace {

// Real primers (M13 -20 forward and reverse, T7 promoter and terminator, SP6,
// T3, BGH reverse, CMV forward, 16S 1492R, pGEX 5', a palindromic EcoRI
// linker and an 8-mer) at several salt and strand concentrations. The
// reference Tm is Biopython's MeltingTemp.Tm_NN with the unified table
// (DNA_NN3), saltcorr=5 and dnac1 = dnac2 = C/2 (selfcomp with dnac1 = C for
// the palindrome); primer3's oligotm -tp 1 -sc 1 -dv 0 -n 0 gives the same
// values (tests/cli/tm_references.py checks both against the command).
struct TmCase {
    const char* bases;
    // Na+ concentration in mM, the first of the two condition values passed to NearestNeighbourTm.
    double sodiumMillimolar;
    // Total strand concentration in nM, the second condition value.
    double strandNanomolar;
    // Expected Tm in °C, given to four decimals.
    double reference;
};

class NearestNeighbourTm : public testing::TestWithParam<TmCase> {};

// The tolerance of 0.005 °C is half the last digit of the two-decimal French display.
TEST_P(NearestNeighbourTm, AgreesWithBiopython) {
    const TmCase& c = GetParam();
    EXPECT_NEAR(tavorix::NearestNeighbourTm(c.bases, {c.sodiumMillimolar, c.strandNanomolar}), c.reference, 0.005)
        << c.bases << " Na " << c.sodiumMillimolar << " C " << c.strandNanomolar;
}

// The table holds twelve primers under four conditions, 48 entries: 50 mM/50 nM, 10 mM/50 nM, 200
// mM/250 nM and 1000 mM/500 nM. Each primer is lowest at 10 mM and highest at 1000 mM; for
// example, the 8-mer goes from 2.19 °C to 25.58 °C.
const TmCase kRealPrimers[] = {
    {"GTAAAACGACGGCCAGT", 50, 50, 49.1681},
    {"CAGGAAACAGCTATGAC", 50, 50, 43.6040},
    {"TAATACGACTCACTATAGGG", 50, 50, 44.5919},
    {"GCTAGTTATTGCTCAGCGG", 50, 50, 50.6127},
    {"ATTTAGGTGACACTATAG", 50, 50, 38.9339},
    {"AATTAACCCTCACTAAAGGG", 50, 50, 46.2582},
    {"TAGAAGGCACAGTCGAGG", 50, 50, 49.9342},
    {"CGCAAATGGGCGGTAGGCGTG", 50, 50, 61.2723},
    {"GGTTACCTTGTTACGACTT", 50, 50, 46.5387},
    {"GGGCTGGCAAGCCACGTTTGGTG", 50, 50, 63.2981},
    {"GCGAATTCGC", 50, 50, 31.3500},
    {"GAATTCCG", 50, 50, 7.7386},
    {"GTAAAACGACGGCCAGT", 10, 50, 41.9638},
    {"CAGGAAACAGCTATGAC", 10, 50, 36.4499},
    {"TAATACGACTCACTATAGGG", 10, 50, 37.1358},
    {"GCTAGTTATTGCTCAGCGG", 10, 50, 43.3303},
    {"ATTTAGGTGACACTATAG", 10, 50, 31.6342},
    {"AATTAACCCTCACTAAAGGG", 10, 50, 38.6648},
    {"TAGAAGGCACAGTCGAGG", 10, 50, 42.5304},
    {"CGCAAATGGGCGGTAGGCGTG", 10, 50, 53.7987},
    {"GGTTACCTTGTTACGACTT", 10, 50, 39.1723},
    {"GGGCTGGCAAGCCACGTTTGGTG", 10, 50, 55.5832},
    {"GCGAATTCGC", 10, 50, 25.2948},
    {"GAATTCCG", 10, 50, 2.1911},
    {"GTAAAACGACGGCCAGT", 200, 250, 58.2511},
    {"CAGGAAACAGCTATGAC", 200, 250, 52.6287},
    {"TAATACGACTCACTATAGGG", 200, 250, 53.5859},
    {"GCTAGTTATTGCTCAGCGG", 200, 250, 59.5022},
    {"ATTTAGGTGACACTATAG", 200, 250, 48.0021},
    {"AATTAACCCTCACTAAAGGG", 200, 250, 55.4241},
    {"TAGAAGGCACAGTCGAGG", 200, 250, 59.1219},
    {"CGCAAATGGGCGGTAGGCGTG", 200, 250, 70.1502},
    {"GGTTACCTTGTTACGACTT", 200, 250, 55.5419},
    {"GGGCTGGCAAGCCACGTTTGGTG", 200, 250, 72.2702},
    {"GCGAATTCGC", 200, 250, 40.6537},
    {"GAATTCCG", 200, 250, 17.2928},
    {"GTAAAACGACGGCCAGT", 1000, 500, 67.4202},
    {"CAGGAAACAGCTATGAC", 1000, 500, 61.7446},
    {"TAATACGACTCACTATAGGG", 1000, 500, 62.9061},
    {"GCTAGTTATTGCTCAGCGG", 1000, 500, 68.6265},
    {"ATTTAGGTGACACTATAG", 1000, 500, 57.2593},
    {"AATTAACCCTCACTAAAGGG", 1000, 500, 64.9298},
    {"TAGAAGGCACAGTCGAGG", 1000, 500, 68.4897},
    {"CGCAAATGGGCGGTAGGCGTG", 1000, 500, 79.3844},
    {"GGTTACCTTGTTACGACTT", 1000, 500, 64.7959},
    {"GGGCTGGCAAGCCACGTTTGGTG", 1000, 500, 81.7245},
    {"GCGAATTCGC", 1000, 500, 49.1334},
    {"GAATTCCG", 1000, 500, 25.5838},
};

INSTANTIATE_TEST_SUITE_P(RealPrimers, NearestNeighbourTm, testing::ValuesIn(kRealPrimers));

// Worked counts: the first primer has 8 A+T and 9 G+C, giving 16 + 36 = 52, and the second has 9
// and 8, giving 18 + 32 = 50. The two 8-mers show pure weak pairs (8×2 = 16) and pure strong pairs
// (8×4 = 32). The values are compared for exact equality.
TEST(PrimerTm, WallaceCountsTwoDegreesPerWeakPairAndFourPerStrongPair) {
    const std::pair<const char*, double> cases[] = {
        {"GTAAAACGACGGCCAGT", 52},       {"CAGGAAACAGCTATGAC", 50}, {"TAATACGACTCACTATAGGG", 56},
        {"GGGCTGGCAAGCCACGTTTGGTG", 76}, {"AAAAAAAA", 16},          {"GGGGCCCC", 32}};
    for (const auto& [bases, tm] : cases)
        EXPECT_EQ(WallaceTm(bases), tm) << bases;
}

TEST(PrimerTm, GcPercentAndSelfComplementarity) {
    // 9 of the 17 bases are G or C, and a sequence without G or C gives exactly 0.
    EXPECT_NEAR(GcPercent("GTAAAACGACGGCCAGT"), 100.0 * 9 / 17, 1e-12);
    EXPECT_EQ(GcPercent("AATT"), 0);
    // GCGAATTCGC reads the same as its reverse complement, while the other primer does not.
    EXPECT_TRUE(SelfComplementary("GCGAATTCGC"));
    EXPECT_FALSE(SelfComplementary("GTAAAACGACGGCCAGT"));
}

// Each comparison changes one condition: first Na+ from 10 to 50 mM with strands fixed, then
// strands from 50 to 500 nM with salt fixed.
TEST(PrimerTm, MoreSaltAndMoreStrandsMeltHigher) {
    const char* m13 = "GTAAAACGACGGCCAGT";
    EXPECT_LT(tavorix::NearestNeighbourTm(m13, {10, 50}), tavorix::NearestNeighbourTm(m13, {50, 50}));
    EXPECT_LT(tavorix::NearestNeighbourTm(m13, {50, 50}), tavorix::NearestNeighbourTm(m13, {50, 500}));
}

struct ReadCase {
    const char* text;
    PrimerReason reason;
    const char* bases;   // when read
    const char* message; // UTF-8, when refused
};

class ReadPrimerCase : public testing::TestWithParam<ReadCase> {};

// The reason is compared in every case. The bases are compared only when the read succeeds and the
// message only when it is refused, so the unused field of a case can be empty.
TEST_P(ReadPrimerCase, ReadsOrSaysWhy) {
    const ReadCase& c = GetParam();
    const PrimerReading read = ReadPrimer(Fr(c.text));
    EXPECT_EQ(read.reason, c.reason) << c.text;
    if (read.Ok())
        EXPECT_EQ(read.bases, c.bases);
    else
        EXPECT_EQ(Cp1252ToUtf8(read.text), c.message);
}

// Lower case is upper-cased and spaces and tabs are dropped, while text of blanks only reads as
// empty. Seven bases is one short of the minimum of 8. Any letter other than A, C, G or T is
// refused with its 1-based position, including an ambiguity code (M at 12), U (at 4) and a dash
// (at 5).
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPrimerCase,
    testing::Values(ReadCase{"gtaaaacgacggccagt", PrimerReason::Read, "GTAAAACGACGGCCAGT", ""},
                    ReadCase{"GTA AAA CGA\tCGG", PrimerReason::Read, "GTAAAACGACGG", ""},
                    ReadCase{"", PrimerReason::Empty, "", "amorce vide"},
                    ReadCase{"   ", PrimerReason::Empty, "", "amorce vide"},
                    ReadCase{"ACGTACG", PrimerReason::TooShort, "",
                             "amorce « ACGTACG » : 7 bases, il en faut au moins 8"},
                    ReadCase{"AGAGTTTGATCMTGGCTCAG", PrimerReason::NotABase, "",
                             "amorce « AGAGTTTGATCMTGGCTCAG » : « M » en position 12 n'est pas une base A, C, G ou T"},
                    ReadCase{"ACGUACGU", PrimerReason::NotABase, "",
                             "amorce « ACGUACGU » : « U » en position 4 n'est pas une base A, C, G ou T"},
                    ReadCase{"ACGT-ACGT", PrimerReason::NotABase, "",
                             "amorce « ACGT-ACGT » : « - » en position 5 n'est pas une base A, C, G ou T"}));

// 101 bases is one over the limit of 100. The message echoes only the first 30 bases followed by
// "...", while exactly 100 bases read.
TEST(PrimerTm, APrimerOfMoreThanAHundredBasesIsRefused) {
    const PrimerReading read = ReadPrimer(std::string(101, 'A'));
    EXPECT_EQ(read.reason, PrimerReason::TooLong);
    EXPECT_EQ(Cp1252ToUtf8(read.text), "amorce « " + std::string(30, 'A') + "... » : 101 bases, 100 au plus");
    EXPECT_TRUE(ReadPrimer(std::string(100, 'A')).Ok());
}

// Default conditions pass. Sodium is accepted from 0.1 to 2000 mM, so 0 is refused and the message
// gives the range. Strands are refused below zero and at 1e12 nM, and a NaN sodium value also
// counts as out of range.
TEST(PrimerTm, AbsurdConditionsAreRefusedWithTheirRange) {
    EXPECT_TRUE(CheckTmConditions({}).Ok());
    const auto noSalt = CheckTmConditions({0, 50});
    EXPECT_EQ(noSalt.reason, TmConditionsReason::SodiumOutOfRange);
    EXPECT_EQ(Cp1252ToUtf8(noSalt.text), "concentration en Na+ hors limites : 0 mM (de 0,1 à 2000 mM)");
    EXPECT_EQ(CheckTmConditions({50, -3}).reason, TmConditionsReason::StrandOutOfRange);
    EXPECT_EQ(CheckTmConditions({50, 1e12}).reason, TmConditionsReason::StrandOutOfRange);
    EXPECT_EQ(CheckTmConditions({std::nan(""), 50}).reason, TmConditionsReason::SodiumOutOfRange);
}

// The Wallace text needs no conditions. The nearest-neighbour text uses ln(C/4) for two distinct
// strands; with the third argument true (self-complementary) it uses ln(C) and mentions symmetry.
// FrenchCelsius rounds to two decimals with a decimal comma, so 49.168 gives "49,17 °C".
TEST(PrimerTm, TheFormulaTextStatesTheMethodAndTheConditions) {
    EXPECT_EQ(Cp1252ToUtf8(TmFormulaText(TmMethod::Wallace, {})),
              "Wallace : Tm = 2 °C × (A+T) + 4 °C × (G+C) (oligos courts, environ 1 M de sel)");
    const std::string nn = Cp1252ToUtf8(TmFormulaText(TmMethod::NearestNeighbour, {200, 250}));
    EXPECT_NE(nn.find("SantaLucia 1998"), std::string::npos) << nn;
    EXPECT_NE(nn.find("ln(C/4)"), std::string::npos) << nn;
    EXPECT_NE(nn.find("Na+ 200 mM, brins C = 250 nM"), std::string::npos) << nn;
    const std::string palindrome = Cp1252ToUtf8(TmFormulaText(TmMethod::NearestNeighbour, {}, true));
    EXPECT_NE(palindrome.find("ln(C))"), std::string::npos) << palindrome;
    EXPECT_NE(palindrome.find("symétrie"), std::string::npos) << palindrome;
    EXPECT_EQ(Cp1252ToUtf8(FrenchCelsius(49.168)), "49,17 °C");
}

} // namespace
} // namespace tavorix
