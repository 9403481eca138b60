#include <gtest/gtest.h>

#include <random>

#include "seqwindow/row_order.h"
#include "seqwindow/visible_text.h"

using namespace tavorix;

namespace {

// The rule written out on whole strings, as the window once built it: the
// fast view must give the same text for every case.
std::string WholeStringVisible(std::string s, const VisibleTextParams& p) {
    if (p.circularRow && p.ringLength > static_cast<long long>(s.size()))
        s.resize(static_cast<std::size_t>(p.ringLength), ' ');
    const auto len = static_cast<long long>(s.size());
    const long long d = p.shift;
    if (d != 0) {
        if (p.circularRow) {
            if (d < 0 && -d < len)
                s = s.substr(static_cast<std::size_t>(-d)) + s.substr(0, static_cast<std::size_t>(-d));
            if (d > 0 && d < len)
                s = s.substr(static_cast<std::size_t>(len - d)) + s.substr(0, static_cast<std::size_t>(len - d));
        } else {
            const long long k = p.tripleShift ? 3 * (d < 0 ? -d : d) : (d < 0 ? -d : d);
            if (d < 0)
                s = k >= len ? std::string() : s.substr(static_cast<std::size_t>(k));
            else
                s = std::string(static_cast<std::size_t>(k), ' ') + s;
        }
    }
    if (p.circularRow) s += s.substr(0, static_cast<std::size_t>(p.visibleColumns));
    if (p.scroll >= static_cast<long long>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(p.scroll), static_cast<std::size_t>(p.visibleColumns));
}

std::string Visible(const std::string& s, int shift, bool circular, long long scroll, int columns,
                    bool triple = false) {
    TStringRowText row(s);
    return VisibleText(row, {shift, circular, triple, scroll, columns});
}

} // namespace

TEST(VisibleText, ShiftsOnALinearRow) {
    EXPECT_EQ(Visible("ACGTACGT", -2, false, 0, 5), "GTACG");
    EXPECT_EQ(Visible("ACGTACGT", 2, false, 0, 5), "  ACG");
    EXPECT_EQ(Visible("ACGTACGT", 0, false, 6, 5), "GT");
    EXPECT_EQ(Visible("ACGTACGT", 0, false, 20, 5), "");
    EXPECT_EQ(Visible("ACGTACGT", -9, false, 0, 5), "");
    // An all-protein window in three-letter names moves whole residues.
    EXPECT_EQ(Visible("MetAlaGly", -1, false, 0, 9, true), "AlaGly");
    EXPECT_EQ(Visible("MetAla", 1, false, 0, 9, true), "   MetAla");
}

TEST(VisibleText, ShiftsRotateACircularRowWhichWrapsRound) {
    EXPECT_EQ(Visible("ACGTTT", -2, true, 0, 6), "GTTTAC");
    EXPECT_EQ(Visible("ACGTTT", 2, true, 0, 6), "TTACGT");
    // Scrolled near the end, the row continues from its beginning.
    EXPECT_EQ(Visible("ACGTTT", 0, true, 4, 4), "TTAC");
    // A whole turn or more leaves the row as it is.
    EXPECT_EQ(Visible("ACG", -5, true, 0, 3), "ACG");
}

TEST(VisibleText, ARingLongerThanItsTextIsBlankAfterTheText) {
    // A translation that stops at base 6 of a circular molecule of 10 bases:
    // the ring goes on blank to its end, then the text comes round again.
    const auto ring = [](long long scroll, int shift = 0) {
        TStringRowText row("MetAla");
        return VisibleText(row, {shift, true, false, scroll, 12, 10});
    };
    EXPECT_EQ(ring(0), "MetAla    Me");
    EXPECT_EQ(ring(5), "a    MetAla ");
    EXPECT_EQ(ring(0, 2), "  MetAla    ");
}

TEST(VisibleText, SameAsTheWholeStringRuleOnRandomCases) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string s(random() % 20, 'A');
        for (char& c : s)
            c = "ACGT "[random() % 5];
        VisibleTextParams p;
        p.shift = static_cast<int>(random() % 31) - 15;
        p.circularRow = random() % 2;
        p.tripleShift = !p.circularRow && random() % 3 == 0;
        if (p.circularRow && random() % 2) p.ringLength = static_cast<long long>(s.size() + random() % 5);
        p.scroll = random() % 30;
        p.visibleColumns = static_cast<int>(random() % 12);
        TStringRowText row(s);
        ASSERT_EQ(VisibleText(row, p), WholeStringVisible(s, p))
            << "s='" << s << "' shift " << p.shift << " circ " << p.circularRow << " ring " << p.ringLength
            << " scroll " << p.scroll;
    }
}

TEST(ComparisonMarking, SingleMarksEqualNonBlankCharacters) {
    std::string text = "ACGTT G";
    MarkSingle("ACCT  G", text, '-');
    EXPECT_EQ(text, "--G-T -");
    std::string longer = "AAAAAA";
    MarkSingle("AA", longer, '-');
    EXPECT_EQ(longer, "--AAAA");
}

TEST(ComparisonMarking, TripletsMarkWholeCodons) {
    std::string text = "MetAlaGlyLy";
    MarkTriplets("MetSerGlyLy", text, 1, '-');
    EXPECT_EQ(text, " - Ala -   ");
    // Frame 2: the first column is outside the codons; equal there, it is blanked.
    std::string framed = "xMetAla";
    MarkTriplets("xMetSer", framed, 2, '-');
    EXPECT_EQ(framed, "  - Ala");
    // Three blanks in the reference are never an identity.
    std::string gap = "   Met";
    MarkTriplets("   Met", gap, 1, '-');
    EXPECT_EQ(gap, "    - ");
}

struct MoveCase {
    std::vector<bool> checked;
    std::vector<int> up;
    std::vector<int> down;
};
class RowMoves : public testing::TestWithParam<MoveCase> {};
TEST_P(RowMoves, FollowTheRules) {
    EXPECT_EQ(MoveCheckedUp(GetParam().checked), GetParam().up);
    EXPECT_EQ(MoveCheckedDown(GetParam().checked), GetParam().down);
}
INSTANTIATE_TEST_SUITE_P(Cases, RowMoves,
                         testing::Values(
                             // Every row checked: the list rotates by one.
                             MoveCase{{true, true, true, true}, {1, 2, 3, 0}, {3, 0, 1, 2}},
                             // One checked row changes places with its neighbour...
                             MoveCase{{false, false, true, false}, {0, 2, 1, 3}, {0, 1, 3, 2}},
                             // ...unless it already stands at the edge.
                             MoveCase{{true, false, false}, {0, 1, 2}, {1, 0, 2}},
                             MoveCase{{false, false, true}, {0, 2, 1}, {0, 1, 2}},
                             // Several: the run already at the top (bottom) stays.
                             MoveCase{{true, true, false, true, true, false}, {0, 1, 3, 4, 2, 5}, {2, 0, 1, 5, 3, 4}},
                             MoveCase{{false, true, false, true}, {1, 0, 3, 2}, {0, 2, 1, 3}},
                             MoveCase{{false, false, false}, {0, 1, 2}, {0, 1, 2}}, MoveCase{{}, {}, {}}));

TEST(RowMoves, PermutationCarriesAnyList) {
    const std::vector<std::string> names = {"a", "b", "c"};
    EXPECT_EQ(Permuted(names, MoveCheckedUp({false, false, true})), (std::vector<std::string>{"a", "c", "b"}));
}
