/*
 * Tests the virtual PCR against a circular plasmid read from test data. CheckPcrSettings turns
 * primers, a mismatch allowance and a maximum length into checked primers, and its refusals carry
 * a reason and a French message. RunPcr takes a sequence, whether it is circular, and those
 * primers, and returns sites, products, or a stop reason. ProductSequence, PrimerSiteAnnotation
 * and PcrLane turn the results into bases, a map annotation and a gel lane. Most tests share one
 * read of the vector through a function-local static.
 */
#include <gtest/gtest.h>

#include "core/alphabet.h"
#include "core/encoding.h"
#include "enzymes/virtual_pcr.h"
#include "files/sequence_reader.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// The cloning vector pMG103 (EMBL AB031077, circular, 5680 bp, from EMBOSS's
// test data): the M13 -20 forward primer reads its top strand at 4365-4381,
// the M13 reverse primer its bottom strand at 4451-4467.
const std::string& Vector() {
    // The file is parsed only on the first call, and every later call returns the same string. The
    // checks use EXPECT_TRUE because gtest's ASSERT macros cannot be used in a lambda that returns
    // a value. If no record is read, records.at(0) throws std::out_of_range rather than returning
    // an empty text.
    static const std::string top = [] {
        std::vector<TSequenceGen> records;
        EXPECT_TRUE(ReadSequenceFile(test::TestDataDir() / "pcr" / "pMG103.embl", 0, records).Ok());
        EXPECT_TRUE(records.at(0).circular);
        return records.at(0).Strand5to3();
    }();
    return top;
}

// Both M13 primers are 17 bases long, so they cover 4365-4381 and 4451-4467. The product from 4365
// to 4467 is 4467 - 4365 + 1 = 103 bases.
constexpr const char* kM13Forward = "GTAAAACGACGGCCAGT";
constexpr const char* kM13Reverse = "CAGGAAACAGCTATGAC";
// Top strand 5601-5620 and the reverse complement of 61-80: they face each
// other across the origin.
constexpr const char* kBeforeOrigin = "TACGCGCAGAAAAAAAGGAT";
// With 20-base primers on the 5680-base ring, the product runs from 5601 to 80: 5680 - 5601 + 1 =
// 80 bases before the origin plus 80 after it, 160 in all.
constexpr const char* kAfterOrigin = "GCGCGCCAAGTTCGGGATTC";

// The defaults allow no mismatch and products of up to 10000 bases. A refused setting is flagged
// with its message, but the primers are still returned, so the test goes on and fails on its own
// checks.
PcrPrimers Primers(const std::string& forward, const std::string& reverse, int mismatches = 0,
                   std::int64_t maxLength = 10000) {
    PcrPrimers primers = CheckPcrSettings({forward, reverse, mismatches, maxLength});
    EXPECT_TRUE(primers.Ok()) << primers.text;
    return primers;
}

using F = PcrPrimer;

// Each expected product gives its first and last 1-based positions, its length, the primer found
// at each end, and the mismatch count, in that order. The case "M13 swapped" shows that the primer
// fields follow which primer anneals at each end, not the argument order.
struct PcrCase {
    const char* what;
    std::string forward;
    std::string reverse;
    int mismatches;
    std::int64_t maxLength;
    bool circular;
    std::vector<PcrProduct> products;
};

class VectorPcr : public testing::TestWithParam<PcrCase> {};

// The products are compared as a whole vector, so their order and every field must match. A run
// that stops is reported through its text before the comparison.
TEST_P(VectorPcr, GivesTheProductsOfItsPrimers) {
    const PcrCase& c = GetParam();
    const PcrRun run = RunPcr(Vector(), c.circular, Primers(c.forward, c.reverse, c.mismatches, c.maxLength));
    ASSERT_TRUE(run.Ok()) << run.text;
    EXPECT_EQ(run.products, c.products) << c.what;
}

// GTAAAACG becomes GTAATACG: one substitution near the 5' end, away from the 3' end.
const std::string kM13ForwardOneMismatch = "GTAATACGACGGCCAGT";        // 5th base changed
const std::string kM13ForwardThreePrimeMismatch = "GTAAAACGACGGCCACT"; // 2nd base from the 3' end changed

// "too short a maximum" sets 102, one below the 103-base product, so nothing is kept. Facing away
// on the ring, the product wraps from 4451 to 4381: 5680 - 4451 + 1 = 1230 plus 4381, which is
// 5611. It is kept under 10000 and dropped under 5000. On the linear text, products across the
// origin or facing away do not exist. A mismatch next to the 3' end is refused even with three
// mismatches allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorPcr,
    testing::Values(
        PcrCase{"M13", kM13Forward, kM13Reverse, 0, 10000, true, {{4365, 4467, 103, F::Forward, F::Reverse, 0}}},
        PcrCase{"M13 on the linear text",
                kM13Forward,
                kM13Reverse,
                0,
                10000,
                false,
                {{4365, 4467, 103, F::Forward, F::Reverse, 0}}},
        PcrCase{
            "M13 swapped", kM13Reverse, kM13Forward, 0, 10000, true, {{4365, 4467, 103, F::Reverse, F::Forward, 0}}},
        PcrCase{"too short a maximum", kM13Forward, kM13Reverse, 0, 102, true, {}},
        PcrCase{"across the origin",
                kBeforeOrigin,
                kAfterOrigin,
                0,
                10000,
                true,
                {{5601, 80, 160, F::Forward, F::Reverse, 0}}},
        PcrCase{"across the end of a linear text", kBeforeOrigin, kAfterOrigin, 0, 10000, false, {}},
        // Facing away: nothing on a linear molecule; on the ring only the long way round.
        PcrCase{
            "facing away, linear", ReverseComplement(kM13Reverse), ReverseComplement(kM13Forward), 0, 10000, false, {}},
        PcrCase{"facing away, ring",
                ReverseComplement(kM13Reverse),
                ReverseComplement(kM13Forward),
                0,
                10000,
                true,
                {{4451, 4381, 5611, F::Forward, F::Reverse, 0}}},
        PcrCase{"facing away, ring, 5 kb at most",
                ReverseComplement(kM13Reverse),
                ReverseComplement(kM13Forward),
                0,
                5000,
                true,
                {}},
        PcrCase{"a mismatch refused", kM13ForwardOneMismatch, kM13Reverse, 0, 10000, true, {}},
        PcrCase{"a mismatch allowed",
                kM13ForwardOneMismatch,
                kM13Reverse,
                1,
                10000,
                true,
                {{4365, 4467, 103, F::Forward, F::Reverse, 1}}},
        PcrCase{"a mismatch at the 3' end", kM13ForwardThreePrimeMismatch, kM13Reverse, 3, 10000, true, {}}));

// The product's ends are the primers' own bases, not the template's. With the mismatched forward
// primer, the product is 17 primer bases, then 69 template bases (positions 4382-4450, index 4381
// onward), then the reverse complement of the 17-base reverse primer: 103 bases. It therefore
// differs from the plain template slice 4365-4467.
TEST(VirtualPcr, TheProductCarriesThePrimersOwnBases) {
    const PcrPrimers primers = Primers(kM13ForwardOneMismatch, kM13Reverse, 1);
    const PcrRun run = RunPcr(Vector(), true, primers);
    ASSERT_EQ(run.products.size(), 1u);
    const std::string product = ProductSequence(Vector(), run.products[0], primers);
    EXPECT_EQ(product, kM13ForwardOneMismatch + Vector().substr(4381, 69) + ReverseComplement(kM13Reverse));
    EXPECT_NE(product, Vector().substr(4364, 103));

    const PcrPrimers origin = Primers(kBeforeOrigin, kAfterOrigin);
    const PcrRun across = RunPcr(Vector(), true, origin);
    ASSERT_EQ(across.products.size(), 1u);
    // substr(5600) holds positions 5601-5680 (80 bases). The first 80 bases follow it, so the text
    // wraps the origin in reading order.
    EXPECT_EQ(ProductSequence(Vector(), across.products[0], origin), Vector().substr(5600) + Vector().substr(0, 80));
}

// Each site lists the primer, whether it reads the top strand, its first and last positions, and
// its mismatches. The forward primer keeps its one mismatch, and the reverse primer reads the
// bottom strand.
TEST(VirtualPcr, SitesAreListedWithTheirStrandAndMismatches) {
    const PcrRun run = RunPcr(Vector(), true, Primers(kM13ForwardOneMismatch, kM13Reverse, 1));
    EXPECT_EQ(run.sites,
              (std::vector<PrimerSite>{{F::Forward, true, 4365, 4381, 1}, {F::Reverse, false, 4451, 4467, 0}}));
    const TAnnotation forward = PrimerSiteAnnotation(run.sites[0]);
    EXPECT_EQ(Cp1252ToUtf8(forward.label), "amorce sens");
    EXPECT_EQ(forward.first, 4365);
    EXPECT_EQ(forward.last, 4381);
    EXPECT_EQ(forward.arrow, static_cast<std::uint8_t>(ArrowKind::Forward));
    const TAnnotation reverse = PrimerSiteAnnotation(run.sites[1]);
    EXPECT_EQ(Cp1252ToUtf8(reverse.label), "amorce antisens");
    EXPECT_EQ(reverse.arrow, static_cast<std::uint8_t>(ArrowKind::Backward));
}

// The forward primer starts after the 4 T's at position 5. Its reverse complement ends at 4 + 16 +
// 40 + 16 = 76, which gives 72 bases. The C-run reverse primer has no site, because the text holds
// only four G's.
TEST(VirtualPcr, OnePrimerAtBothEndsOfAnInvertedRepeat) {
    // The same primer reads both strands 40 bases apart: a product with the
    // forward primer at both ends.
    const std::string primer = "ACGTTGCAAGGCTTAC";
    // The primer's reverse complement on the top strand is where the same primer anneals to the
    // bottom strand.
    const std::string top = "TTTT" + primer + std::string(40, 'A') + ReverseComplement(primer) + "GGGG";
    const PcrRun run = RunPcr(top, false, Primers(primer, "CCCCCCCCCCCCCCCC"));
    EXPECT_EQ(run.products, (std::vector<PcrProduct>{{5, 76, 72, F::Forward, F::Forward, 0}}));
}

// The two identical primers give one site, not one per primer.
TEST(VirtualPcr, AlikePrimersAnnealOnceAtEachSite) {
    const PcrRun run = RunPcr(Vector(), true, Primers(kM13Forward, kM13Forward));
    EXPECT_EQ(run.sites, (std::vector<PrimerSite>{{F::Forward, true, 4365, 4381, 0}}));
}

// A 12-base primer on an 8-base ring, and any primer on an empty text, give no site and no
// product, without an error.
TEST(VirtualPcr, APrimerLongerThanTheMoleculeFindsNothing) {
    const PcrRun run = RunPcr("ACGTACGT", true, Primers("ACGTACGTACGT", "ACGTACGTACGT"));
    EXPECT_TRUE(run.Ok());
    EXPECT_TRUE(run.sites.empty());
    EXPECT_TRUE(RunPcr("", true, Primers(kM13Forward, kM13Reverse)).products.empty());
}

// The seed 7 makes the 20000 random bases the same on every run. When the run stops for too many
// products, the products gathered so far are dropped, not returned in part.
TEST(VirtualPcr, TooManyProductsStopWithAMessage) {
    // An 8-mer with five mismatches allowed anneals nearly everywhere.
    const std::string top = test::RandomDna(20000, 7);
    const PcrRun run = RunPcr(top, false, Primers("ACGTAGCA", "TTGCAACG", 5));
    EXPECT_EQ(run.reason, PcrReason::TooManyProducts);
    EXPECT_TRUE(run.products.empty());
    EXPECT_NE(Cp1252ToUtf8(run.text).find("plus de 10000 produits"), std::string::npos);
}

struct SettingsCase {
    PcrSettings settings;
    PcrSettingsReason reason;
    const char* message;
};

class PcrSettingsCheck : public testing::TestWithParam<SettingsCase> {};

// The message is compared after conversion from Cp1252, so accented characters and the French
// quotes must survive the conversion. A ready setting has an empty message.
TEST_P(PcrSettingsCheck, RefusesWhatCannotRun) {
    const SettingsCase& c = GetParam();
    const PcrPrimers primers = CheckPcrSettings(c.settings);
    EXPECT_EQ(primers.reason, c.reason);
    EXPECT_EQ(Cp1252ToUtf8(primers.text), c.message);
}

// Positions in messages are 1-based: the N in GTAAANCGACGG is reported at position 6. Primers need
// at least 8 bases. Mismatches run from 0 to 5, so both 6 and -1 are refused. Maximum lengths run
// from 1 to 1000000, so 0 is refused. Each refusal names which setting failed.
INSTANTIATE_TEST_SUITE_P(
    Settings, PcrSettingsCheck,
    testing::Values(SettingsCase{{kM13Forward, kM13Reverse, 0, 10000}, PcrSettingsReason::Ready, ""},
                    SettingsCase{
                        {"GTAAANCGACGG", kM13Reverse, 0, 10000},
                        PcrSettingsReason::BadForward,
                        "amorce sens : amorce « GTAAANCGACGG » : « N » en position 6 n'est pas une base A, C, G ou T"},
                    SettingsCase{{kM13Forward, "ACG", 0, 10000},
                                 PcrSettingsReason::BadReverse,
                                 "amorce antisens : amorce « ACG » : 3 bases, il en faut au moins 8"},
                    SettingsCase{{kM13Forward, kM13Reverse, 6, 10000},
                                 PcrSettingsReason::BadMismatches,
                                 "nombre de mésappariements hors limites : 6 (de 0 à 5)"},
                    SettingsCase{{kM13Forward, kM13Reverse, -1, 10000},
                                 PcrSettingsReason::BadMismatches,
                                 "nombre de mésappariements hors limites : -1 (de 0 à 5)"},
                    SettingsCase{{kM13Forward, kM13Reverse, 0, 0},
                                 PcrSettingsReason::BadMaxLength,
                                 "longueur maximale des produits hors limites : 0 (de 1 à 1000000)"}));

// The lane keeps the given name and one fragment per product, in product order, including the
// 5611-base product that wraps the ring.
TEST(VirtualPcr, ALaneOfTheProductLengths) {
    const RequestedLane lane = PcrLane(
        "pMG103", {{4365, 4467, 103, F::Forward, F::Reverse, 0}, {4451, 4381, 5611, F::Forward, F::Reverse, 0}});
    EXPECT_EQ(lane.nom, "pMG103");
    EXPECT_EQ(lane.fragments, (std::vector<std::int64_t>{103, 5611}));
}

} // namespace
} // namespace tavorix
