/*
 * Tests TMotifSearch. Search scans the checked nucleic sequences for a motif on the stored strand
 * and keeps the 1-based hit positions and result lines. KeepAsAnnotations turns the last hits into
 * annotations, but only when the searched sequence is among those passed and has no edits since
 * the search. SearchedSequence, Caption and MotifAnnotationName are checked separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/encoding.h"
#include "seqwindow/motif_search.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeOwnedSequence;
namespace {

// One search on one DNA sequence; hits lists the expected 1-based start positions in order.
struct SearchCase {
    const char* what;
    std::string residues;
    bool circular;
    std::string motif;
    std::vector<std::int32_t> hits;
};

class MotifSearchHits : public ::testing::TestWithParam<SearchCase> {};

// The first result line gives the hit count, and each following line holds one position, in the
// order of Hits.
TEST_P(MotifSearchHits, FindsTheStoredStrandOccurrences) {
    const SearchCase& c = GetParam();
    auto sequence = MakeOwnedSequence("s", c.residues, SequenceType::Dna5to3, c.circular);
    TMotifSearch search;
    ASSERT_TRUE(search.Search(c.motif, {sequence.get()}, {true}));
    EXPECT_EQ(search.Hits(), c.hits) << c.what;
    ASSERT_EQ(search.ResultLines().size(), c.hits.size() + 1);
    EXPECT_EQ(Cp1252ToUtf8(search.ResultLines()[0]), std::to_string(c.hits.size()) + " positions trouvées :");
    for (std::size_t i = 0; i < c.hits.size(); ++i)
        EXPECT_EQ(search.ResultLines()[i + 1], std::to_string(c.hits[i]));
}

// In the circular case ACG starts at 6 (A), takes C at 7 and wraps to G at 1; the same residues
// read as linear give no hit. ANG matches ATG at 4, and " gaa ttc" matches GAATTC at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotifSearchHits,
    ::testing::Values(SearchCase{"only on the complementary strand: not found", "AAAACCCTTT", false, "GGG", {}},
                      SearchCase{"across the origin of a circular molecule", "GTTTTAC", true, "ACG", {6}},
                      SearchCase{"the same on a linear molecule", "GTTTTAC", false, "ACG", {}},
                      SearchCase{"N matches any base", "TACATGATTA", false, "ANG", {4}},
                      SearchCase{"lower case and blanks are ignored", "TTGAATTCAA", false, " gaa ttc", {3}},
                      SearchCase{"every occurrence, in order", "TATAATCCTATAATGGTATAAT", false, "TATAAT", {1, 9, 17}}));

// A blank motif finds nothing. Search also finds nothing when the only checked sequence is a
// protein, and no result lines are kept. SearchedSequence skips the checked protein and returns
// index 1.
TEST(MotifSearch, NothingWithoutMotifOrCheckedNucleicSequence) {
    auto protein = MakeOwnedSequence("p", "MKV", SequenceType::Protein);
    auto dna = MakeOwnedSequence("d", "ACGT");
    TMotifSearch search;
    EXPECT_FALSE(search.Search("  ", {dna.get()}, {true}));
    EXPECT_FALSE(search.Search("AC", {protein.get(), dna.get()}, {true, false}));
    EXPECT_TRUE(search.ResultLines().empty());
    EXPECT_EQ(TMotifSearch::SearchedSequence({protein.get(), dna.get()}, {true, true}), 1);
    EXPECT_EQ(Cp1252ToUtf8(TMotifSearch::Caption(*dna)), "Recherche d'une séquence d'ADN dans d");
}

// The search colour 0x0000FF00 is stored on each annotation with its top byte set, as 0xFF00FF00.
// Each six-base hit gives last - first = 5, and the labels are numbered from 1.
TEST(MotifSearch, KeepsThreeHitsAsNumberedAnnotations) {
    auto sequence = MakeOwnedSequence("promoteurs", "TATAATCCTATAATGGTATAAT");
    TMotifSearch search;
    search.colour = 0x0000FF00u;
    search.Search("TATAAT", {sequence.get()}, {true});
    EXPECT_EQ(search.KeepAsAnnotations({sequence.get()}), 3);
    ASSERT_EQ(sequence->AnnotationCount(), 3);
    const std::vector<std::string> names{"TATAAT 1", "TATAAT 2", "TATAAT 3"};
    for (int k = 0; k < 3; ++k) {
        const TAnnotation& a = sequence->annotations[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.label, names[static_cast<std::size_t>(k)]);
        EXPECT_EQ(a.last - a.first, 5);
        EXPECT_EQ(a.colour, 0xFF00FF00u);
        EXPECT_EQ(a.limits, 1);
        EXPECT_EQ(a.arrow, 0);
        EXPECT_EQ(a.shown, 1);
    }
    EXPECT_EQ(sequence->annotations[2].first, 17);
}

// A hit across the origin is kept with last smaller than first: from 6 to 1 on the seven-base
// molecule.
TEST(MotifSearch, AHitAcrossTheOriginEndsNearTheStart) {
    auto sequence = MakeOwnedSequence("plasmide", "GTTTTAC", SequenceType::Dna5to3, true);
    TMotifSearch search;
    search.Search("ACG", {sequence.get()}, {true});
    ASSERT_EQ(search.KeepAsAnnotations({sequence.get()}), 1);
    EXPECT_EQ(sequence->annotations[0].first, 6);
    EXPECT_EQ(sequence->annotations[0].last, 1);
}

// The search with no hit leaves only the count line, and nothing is kept from the earlier hits.
TEST(MotifSearch, AMissKeepsTheSequenceOfTheLastHitsButNothingToKeep) {
    auto sequence = MakeOwnedSequence("s", "ACGTACGT");
    TMotifSearch search;
    search.Search("CGT", {sequence.get()}, {true});
    search.Search("GGG", {sequence.get()}, {true});
    EXPECT_EQ(search.ResultLines().size(), 1u);
    EXPECT_EQ(search.KeepAsAnnotations({sequence.get()}), 0);
}

// Passing another sequence finds no searched sequence to annotate. An insertion recorded after the
// search also blocks keeping, and the sequence stays without annotations.
TEST(MotifSearch, NoAnnotationOnASequenceGoneOrChangedSinceTheSearch) {
    auto sequence = MakeOwnedSequence("s", "ACGTACGT");
    auto other = MakeOwnedSequence("t", "ACGTACGT");
    TMotifSearch search;
    search.Search("CGT", {sequence.get()}, {true});
    EXPECT_EQ(search.KeepAsAnnotations({other.get()}), 0) << "the searched sequence was removed";
    sequence->edits.push_back({EditKind::Insertion, 1, 'T'});
    EXPECT_EQ(search.KeepAsAnnotations({sequence.get()}), 0) << "a mutation moved the positions";
    EXPECT_EQ(sequence->AnnotationCount(), 0);
}

// The motif is cut to 19 characters before the number, and the number is the index plus one.
TEST(MotifSearch, LongMotifNamesAreCut) {
    EXPECT_EQ(MotifAnnotationName("ACGTACGTACGTACGTACGTACGT", 11), "ACGTACGTACGTACGTACG 12");
    EXPECT_EQ(MotifAnnotationName("ACG", 0), "ACG 1");
}

} // namespace
} // namespace tavorix
