/*
 * Checks FindOpenReadingFrames, which takes a sequence text, a circular flag, a genetic code, a
 * minimum length in codons and a strand flag, and returns each ORF as strand, frame, start, end
 * and length in bases. A table of short texts pins down single rules, and fixed texts test the
 * minimum length. A random text checks that the minus strand mirrors the reverse complement, and a
 * chloroplast genome checks two known genes. OrfAnnotation turns an ORF into a window annotation,
 * and Plus and Minus build the expected values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/alphabet.h"
#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "seqwindow/orf_report.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using Orfs = std::vector<OpenReadingFrame>;

} // namespace

// Lets gtest print a mismatching ORF as strand sign, frame, start-end and base count, for example
// "+1 1-9 (9)".
void PrintTo(const OpenReadingFrame& orf, std::ostream* out) {
    *out << (orf.plusStrand ? '+' : '-') << orf.frame << ' ' << orf.start << '-' << orf.end << " (" << orf.nt << ')';
}

namespace {

// Fields in aggregate order: strand, frame, start, end and length in bases.
OpenReadingFrame Plus(int frame, std::int64_t start, std::int64_t end, std::int64_t nt) {
    return {true, frame, start, end, nt};
}
OpenReadingFrame Minus(int frame, std::int64_t start, std::int64_t end, std::int64_t nt) {
    return {false, frame, start, end, nt};
}

// what is printed on failure; top is read 5' to 3'; minusStrand is passed as the last argument.
struct OrfCase {
    const char* what;
    std::string top;
    bool circular;
    GeneticCode code;
    bool minusStrand;
    Orfs orfs;
};

class OrfCases : public testing::TestWithParam<OrfCase> {};

// Each case runs with a minimum of 0, so length never filters here.
TEST_P(OrfCases, FindsTheLongestOrfOfEachStop) {
    const OrfCase& c = GetParam();
    EXPECT_EQ(FindOpenReadingFrames(c.top, c.circular, c.code, 0, c.minusStrand), c.orfs) << c.what;
}

constexpr GeneticCode U = GeneticCode::Universal;
constexpr GeneticCode M = GeneticCode::Mitochondrial;

// In "the first ATG after the previous stop", frame 1 reads TAA at 1-3, ATG at 4 and 7, AAA, then
// TGA at 13-15, so the ORF starts at the first ATG, 4, and spans 12 bases. Across the origin, the
// 13-base ring puts ATG at 11-13 in frame 2 and reads on to TAG at 4-6, giving start 11, end 6 and
// 9 bases.
INSTANTIATE_TEST_SUITE_P(
    Texts, OrfCases,
    testing::Values(
        OrfCase{"one ORF", "ATGAAATAG", false, U, false, {Plus(1, 1, 9, 9)}},
        OrfCase{"no stop before the end", "ATGAAAAAAAAA", false, U, false, {}},
        OrfCase{"the first ATG after the previous stop", "TAAATGATGAAATGA", false, U, false, {Plus(1, 4, 15, 12)}},
        OrfCase{"lower case and U", "cauGAAAuag", false, U, false, {Plus(2, 2, 10, 9)}},
        OrfCase{"an ambiguous codon reads on", "ATGNNNAAATAA", false, U, false, {Plus(1, 1, 12, 12)}},
        OrfCase{"the minus strand", "CTATTTCAT", false, U, true, {Minus(1, 9, 1, 9)}},
        OrfCase{"the minus strand, frame 3", "GGCTATTTCATCC", false, U, true, {Minus(3, 11, 3, 9)}},
        OrfCase{"universal: TGA stops", "ATGTGAAAAAGATAA", false, U, false, {Plus(1, 1, 6, 6)}},
        OrfCase{"mitochondrial: TGA reads Trp, AGA stops", "ATGTGAAAAAGATAA", false, M, false, {Plus(1, 1, 12, 12)}},
        OrfCase{"mitochondrial: AGG stops", "ATGCCCAGG", false, M, false, {Plus(1, 1, 9, 9)}},
        // ATG at 11-13, then AAA and TAG at the start of the ring.
        OrfCase{"across the origin", "AAATAGCCCCATG", true, U, false, {Plus(2, 11, 6, 9)}},
        OrfCase{"not across the end of a linear text", "AAATAGCCCCATG", false, U, false, {}},
        OrfCase{"a ring without a stop in the frame of its ATG", "ATGCCCCCC", true, U, false, {}}));

TEST(OrfReport, MinimumLengthCountsCodonsBeforeTheStop) {
    const std::string top = "ATGAAATAGCCATGTAA"; // 2 codons before the stop, then 1
    // Lengths count codons before the stop. 9 bases give (9 - 3) / 3 = 2, and the ATG at 12 with
    // TAA at 15-17 gives 1, so a minimum of 2 keeps only the first ORF and 3 keeps none.
    EXPECT_EQ(FindOpenReadingFrames(top, false, U, 0, false), (Orfs{Plus(1, 1, 9, 9), Plus(3, 12, 17, 6)}));
    EXPECT_EQ(FindOpenReadingFrames(top, false, U, 2, false), (Orfs{Plus(1, 1, 9, 9)}));
    EXPECT_EQ(FindOpenReadingFrames(top, false, U, 3, false), Orfs{});
    EXPECT_EQ(Plus(1, 1, 9, 9).Aa(), 2);
    // CheckOrfMinAa accepts 50 and rejects -1, and its message names the range 0 to 1000000.
    EXPECT_TRUE(CheckOrfMinAa(50).Ok());
    EXPECT_EQ(Cp1252ToUtf8(CheckOrfMinAa(-1).text),
              "longueur minimale des ORF hors limites : -1 acides aminés (de 0 à 1000000)");
}

TEST(OrfReport, EveryOrfOfTheMinusStrandIsAnOrfOfTheReverseComplementMirrored) {
    const std::string top = test::RandomDna(3000, 11);
    for (const bool circular : {false, true}) {
        // Without the fifth argument the call returns ORFs of both strands, and only the minus
        // ones are compared.
        const Orfs both = FindOpenReadingFrames(top, circular, U, 10);
        const Orfs mirrored = FindOpenReadingFrames(ReverseComplement(top), circular, U, 10, false);
        Orfs minus;
        std::copy_if(both.begin(), both.end(), std::back_inserter(minus),
                     [](const OpenReadingFrame& orf) { return !orf.plusStrand; });
        ASSERT_EQ(minus.size(), mirrored.size());
        for (std::size_t i = 0; i < minus.size(); ++i) {
            // On 3000 bases, position p of the reverse complement is base 3001 - p of the top
            // strand. Start and end therefore mirror, length and frame stay equal, and both lists
            // come in the same order.
            EXPECT_EQ(minus[i].start, 3001 - mirrored[i].start);
            EXPECT_EQ(minus[i].end, 3001 - mirrored[i].end);
            EXPECT_EQ(minus[i].nt, mirrored[i].nt);
            EXPECT_EQ(minus[i].frame, mirrored[i].frame);
        }
    }
}

// The chloroplast genome of Arabidopsis thaliana (NC_000932, 154478 bp):
// psbA (complement(383..1444)) is an ORF as annotated; the ORF ending at the
// stop of rbcL (54958..56397) starts 21 bases upstream, at an in-frame ATG.
TEST(OrfReport, KnownGenesOfAChloroplastGenome) {
    std::vector<TSequenceGen> records;
    ASSERT_TRUE(ReadSequenceFile(test::TestDataDir() / "orfs" / "NC_000932.fasta", 0, records).Ok());
    const TSequenceGen& genome = records.at(0);
    ASSERT_TRUE(genome.circular);
    // A minimum of 100 codons keeps the list short, and the circular flag lets ORFs cross the
    // origin.
    const Orfs orfs = FindOpenReadingFrames(genome.Strand5to3(), true, U, 100);
    const auto has = [&](const OpenReadingFrame& orf) {
        return std::find(orfs.begin(), orfs.end(), orf) != orfs.end();
    };
    // The minus-strand gene reads from 1444 down to 383 in frame 2, which is 1444 - 383 + 1 = 1062
    // bases.
    EXPECT_TRUE(has(Minus(2, 1444, 383, 1062)));
    EXPECT_TRUE(has(Plus(1, 54937, 56397, 1461)));
}

TEST(OrfReport, AnOrfAsAnAnnotation) {
    // An ORF across the origin keeps first 11 and last 6 in reading order, with a forward arrow.
    const TAnnotation plus = OrfAnnotation(Plus(3, 11, 6, 9));
    EXPECT_EQ(plus.label, "ORF 11-6");
    EXPECT_EQ(plus.first, 11);
    EXPECT_EQ(plus.last, 6);
    EXPECT_EQ(plus.arrow, static_cast<std::uint8_t>(ArrowKind::Forward));
    // A minus-strand ORF is stored low to high, 383 to 1444, with a backward arrow, while its
    // label keeps start-end as found.
    const TAnnotation minus = OrfAnnotation(Minus(1, 1444, 383, 1062));
    EXPECT_EQ(minus.label, "ORF 1444-383");
    EXPECT_EQ(minus.first, 383);
    EXPECT_EQ(minus.last, 1444);
    EXPECT_EQ(minus.arrow, static_cast<std::uint8_t>(ArrowKind::Backward));
}

} // namespace
} // namespace tavorix
