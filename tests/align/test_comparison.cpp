// The comparison arithmetic: identities, spans, the zone and its fall-back,
// the matrix and the table in its settings.
#include <gtest/gtest.h>

#include <cmath>

#include "align/comparison_stats.h"
#include "align/comparison_table.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

// Builds an alignment from label and residue pairs. The rows come out checked, which the
// comparisons below rely on.
TAlignment Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    TAlignment alignment;
    for (const auto& [label, residues] : rows)
        alignment.AddRow(label, residues);
    return alignment;
}

// One pair under the column rule: facing gaps are no comparison; a gap
// facing a residue is left out ("Non") or a difference ("Oui").
struct PairCase {
    // PairCounts holds the compared columns, then the differences.
    const char* a;
    const char* b;
    bool countGaps;
    PairCounts expected;
};

class Pairs : public ::testing::TestWithParam<PairCase> {};

// Swapping the two rows must give the same counts.
TEST_P(Pairs, ComparedColumnsAndDifferences) {
    const PairCase& c = GetParam();
    EXPECT_EQ(ComparePair(c.a, c.b, c.countGaps), c.expected) << c.a << " / " << c.b;
    EXPECT_EQ(ComparePair(c.b, c.a, c.countGaps), c.expected) << "symmetric";
}

// Take "A-C-" against "-AC-". Columns 1 and 2 pair a residue with a gap and column 4 pairs two
// gaps. Without counting gaps only column 3 is compared, giving {1,0}. With gaps counted, columns
// 1 and 2 become differences, giving {3,2}.
INSTANTIATE_TEST_SUITE_P(Cases, Pairs,
                         ::testing::Values(PairCase{"AC-T", "AG-T", false, {3, 1}}, // facing gaps: not compared
                                           PairCase{"AC-T", "AG-T", true, {3, 1}},  // ... whatever the gap choice
                                           PairCase{"AC-T", "AGAT", false, {3, 1}}, // a gap facing A: left out
                                           PairCase{"AC-T", "AGAT", true, {4, 2}},  // ... or a difference
                                           PairCase{"A-C-", "-AC-", false, {1, 0}},
                                           PairCase{"A-C-", "-AC-", true, {3, 2}},
                                           PairCase{"----", "----", true, {0, 0}}, PairCase{"", "", false, {0, 0}},
                                           PairCase{"ACGT", "AC", false, {2, 0}}, // past its end a row reads as gaps
                                           PairCase{"ACGT", "AC", true, {4, 2}}, PairCase{"AC--", "AC", true, {2, 0}}));

// Without counting gaps, column 3 (two gaps) and column 70 (gap against A) drop out, leaving 198
// compared with differences at columns 100 and 199. Counting gaps adds column 70 as a third
// difference.
TEST(Comparison, LongRowsGoThroughTheChunkedLoopAndItsTail) {
    std::string a(200, 'A'), b(200, 'A');
    a[3] = b[3] = '-'; // facing gaps
    a[70] = '-';       // a gap facing a residue
    b[100] = 'C';      // a difference
    b[199] = 'G';      // a difference in the tail
    EXPECT_EQ(ComparePair(a, b, false), (PairCounts{198, 2}));
    EXPECT_EQ(ComparePair(a, b, true), (PairCounts{199, 3}));
}

// First and last residue columns, counted from 1, and the number of gap runs between them.
struct SpanCase {
    const char* row;
    int first, last, gapRuns;
};

class Spans : public ::testing::TestWithParam<SpanCase> {};

// As the cases show, a row with one residue or none spans the whole row, 1..n, while an empty row
// gives 1..0.
TEST_P(Spans, FirstAndLastResidueColumns) {
    const SpanCase& c = GetParam();
    const RowSpan span = SpanOf(c.row);
    EXPECT_EQ(span.first, c.first) << c.row;
    EXPECT_EQ(span.last, c.last) << c.row;
    EXPECT_EQ(GapRunsInside(c.row, span), c.gapRuns) << c.row;
}

INSTANTIATE_TEST_SUITE_P(Cases, Spans,
                         ::testing::Values(SpanCase{"--AC--GT---", 3, 8, 1}, SpanCase{"ACGT", 1, 4, 0},
                                           SpanCase{"A-C--G-T", 1, 8, 3}, SpanCase{"---A", 1, 4, 1},
                                           SpanCase{"----", 1, 4, 1}, SpanCase{"", 1, 0, 0}));

TEST(Comparison, FacingGapsLeaveTheWholeZoneExampleOneDifferenceOverThreeColumns) {
    const TAlignment alignment = Rows({{"a", "AC-T"}, {"b", "AG-T"}});
    for (bool countGaps : {false, true}) {
        ComparisonOptions options;
        options.countGaps = countGaps;
        options.length = LengthBasis::Total;
        ComparisonResult result;
        ASSERT_TRUE(CompareAlignment(alignment, options, result));
        EXPECT_EQ(result.zone.Length(), 4);
        EXPECT_EQ(result.Pair(0, 1), (PairCounts{3, 1}));
        EXPECT_EQ(result.Pair(1, 0), (PairCounts{3, 1}));
        EXPECT_EQ(result.Pair(0, 0), (PairCounts{3, 0})); // a row against itself
        options.percentages = true;
        EXPECT_EQ(TableCellText(result.Pair(0, 1), options), "33.33 %");
        options.resemblances = true;
        EXPECT_EQ(TableCellText(result.Pair(0, 1), options), "66.67 %");
        options.percentages = false;
        EXPECT_EQ(TableCellText(result.Pair(0, 1), options), "2");
    }
}

// "Non" and "Oui" give different tables: a gap facing a residue is left out
// of the pair, or counted as a difference over one more column.
TEST(Comparison, TheGapChoiceChangesTheTable) {
    // Column 4 pairs a gap with T and column 9 pairs A with T. Leaving gaps out gives 1 difference
    // over 9 columns, 11.11 %. Counting them gives 2 over 10, 20.00 %.
    const TAlignment alignment = Rows({{"a", "ACGTACGTAC"}, {"b", "ACG-ACGTTC"}});
    ComparisonOptions options;
    options.percentages = true;
    ComparisonResult result;
    ASSERT_TRUE(CompareAlignment(alignment, options, result));
    EXPECT_EQ(result.Pair(0, 1), (PairCounts{9, 1}));
    EXPECT_EQ(TableCellText(result.Pair(0, 1), options), "11.11 %");
    options.countGaps = true;
    ASSERT_TRUE(CompareAlignment(alignment, options, result));
    EXPECT_EQ(result.Pair(0, 1), (PairCounts{10, 2}));
    EXPECT_EQ(TableCellText(result.Pair(0, 1), options), "20.00 %");
}

// One cell: the pair, the three settings that shape it and its expected text.
struct CellCase {
    PairCounts pair;
    bool kimura, percentages, resemblances;
    const char* text;
};

class TableCells_ : public ::testing::TestWithParam<CellCase> {};

// A cell reads "NC" exactly when TableCellValue has no value.
TEST_P(TableCells_, TextOfOneCell) {
    const CellCase& c = GetParam();
    ComparisonOptions options;
    options.kimura = c.kimura;
    options.percentages = c.percentages;
    options.resemblances = c.resemblances;
    EXPECT_EQ(TableCellText(c.pair, options), c.text);
    EXPECT_EQ(TableCellValue(c.pair, options).has_value(), std::string(c.text) != "NC");
}

// With p the share of differences, the Kimura cells match -n ln(1 - p - 0.2 p²). For {10,5}, 1 -
// 0.5 - 0.05 gives 0.45. In percent the same value over 10 columns reads 79.85 %. A pair with no
// difference gives ln 1, so 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, TableCells_,
    ::testing::Values(CellCase{{10, 5}, true, false, false, "8"}, // -10 ln 0.45 = 7.985
                      CellCase{{10, 5}, true, true, false, "79.85 %"},
                      // No correction of resemblances: the flag is ignored.
                      CellCase{{10, 5}, true, false, true, "5"}, CellCase{{10, 5}, true, true, true, "50.00 %"},
                      // w = 1 - 0.9 - 0.162 < 0: undefined, never the raw count.
                      CellCase{{10, 9}, true, false, false, "NC"}, CellCase{{10, 9}, true, true, false, "NC"},
                      CellCase{{10, 9}, false, false, false, "9"}, CellCase{{10, 9}, false, true, false, "90.00 %"},
                      // A pair that compares no column has no value in any setting.
                      CellCase{{0, 0}, false, false, false, "NC"}, CellCase{{0, 0}, false, true, true, "NC"},
                      CellCase{{0, 0}, false, false, true, "NC"}, CellCase{{0, 0}, true, false, false, "NC"},
                      CellCase{{3, 1}, false, true, false, "33.33 %"}, CellCase{{3, 2}, false, true, false, "66.67 %"},
                      CellCase{{3, 1}, false, true, true, "66.67 %"}, CellCase{{7, 0}, false, false, true, "7"},
                      CellCase{{7, 0}, true, false, false, "0"}));

// TableCellValue gives the unrounded value, and PairDifferences gives the difference count,
// Kimura-corrected when its flag is set. A pair with no compared column has no value.
TEST(Comparison, CellValuesBeforeRounding) {
    ComparisonOptions options;
    options.kimura = true;
    EXPECT_NEAR(*TableCellValue({10, 5}, options), -10 * std::log(0.45), 1e-9);
    EXPECT_FALSE(TableCellValue({10, 9}, options));
    EXPECT_NEAR(*PairDifferences({10, 5}, true), 7.985, 1e-3);
    EXPECT_EQ(*PairDifferences({10, 9}, false), 9.0);
    EXPECT_FALSE(PairDifferences({0, 0}, false));
    options.percentages = true;
    options.kimura = false;
    EXPECT_NEAR(*TableCellValue({3, 1}, options), 100.0 / 3, 1e-9);
}

// The value is rounded to four significant digits and then written with two decimals, using the
// given separator. 99.996 becomes 100.0, so "100.00", and 520.349 becomes 520.3, so "520.30".
TEST(Comparison, PercentagesRoundToFourSignificantDigits) {
    EXPECT_EQ(FormatPercentage(99.996, '.'), "100.00");
    EXPECT_EQ(FormatPercentage(0.012345, '.'), "0.01");
    EXPECT_EQ(FormatPercentage(12.3456, ','), "12,35");
    EXPECT_EQ(FormatPercentage(-12.5, '.'), "-12.50");
    EXPECT_EQ(FormatPercentage(520.349, '.'), "520.30");
}

// Because the common zone is too short, the zone becomes the reference row's whole length, 1..10,
// and lengthUsed reports Total.
TEST(Comparison, ShortCommonZoneFallsBackToTheWholeReferenceRow) {
    // Common zone 4..7: last - first = 3, too short.
    const TAlignment alignment = Rows({{"a", "---ACGT---"}, {"b", "ACGACGTTAC"}});
    ComparisonOptions options;
    options.length = LengthBasis::Common;
    ComparisonResult result;
    ASSERT_TRUE(CompareAlignment(alignment, options, result));
    EXPECT_EQ(result.zone.first, 1);
    EXPECT_EQ(result.zone.last, 10);
    EXPECT_EQ(result.lengthUsed, LengthBasis::Total);
    EXPECT_EQ(result.Pair(0, 1), (PairCounts{4, 0})); // "Non": only the four columns both rows fill
}

// Each length choice with each gap choice: the zone, then what rows b and c
// compare within it (b's end gaps face c's residues).
TEST(Comparison, ZoneFollowsTheGapsChoice) {
    // Row ref spans 3..10, b spans 1..10 and c spans 5..12. With gaps counted, Reference adds
    // columns 3 and 4, where b's residues face c's gaps: two more differences. Total adds columns
    // 1..4 and 11..12: six differences over 12. lengthUsed always echoes the choice made.
    const TAlignment alignment = Rows({{"ref", "--ACGTACGT--"}, {"b", "ACGTACGTAC--"}, {"c", "----ACGTACGT"}});
    struct {
        bool countGaps;
        LengthBasis length;
        int first, last;
        PairCounts bc;
    } cases[] = {{false, LengthBasis::Reference, 5, 10, {6, 0}}, // "Non": the common zone whatever the choice
                 {false, LengthBasis::Total, 5, 10, {6, 0}},
                 {true, LengthBasis::Reference, 3, 10, {8, 2}},
                 {true, LengthBasis::Common, 5, 10, {6, 0}},
                 {true, LengthBasis::Total, 1, 12, {12, 6}}};
    for (const auto& c : cases) {
        ComparisonOptions options;
        options.countGaps = c.countGaps;
        options.length = c.length;
        ComparisonResult result;
        ASSERT_TRUE(CompareAlignment(alignment, options, result));
        EXPECT_EQ(result.zone.first, c.first);
        EXPECT_EQ(result.zone.last, c.last);
        EXPECT_EQ(result.lengthUsed, c.length);
        EXPECT_EQ(result.Pair(1, 2), c.bc);
    }
}

// With fewer than two checked rows, CompareAlignment returns false and leaves pairs empty.
TEST(Comparison, FewerThanTwoCheckedRowsComputeNothing) {
    TAlignment alignment = Rows({{"a", "ACGT"}, {"b", "ACGT"}});
    alignment.rows[1].checked = false;
    ComparisonResult result;
    EXPECT_FALSE(CompareAlignment(alignment, {}, result));
    EXPECT_TRUE(result.pairs.empty());
}

// Row z is unchecked, so three rows take part. Only columns 3 to 8 are identical in all three,
// which gives 6.
TEST(Comparison, ThreeRowsGiveAFourByFourGridFilledAboveTheDiagonal) {
    TAlignment alignment =
        Rows({{"first_label_long", "ACGTACGTAA"}, {"x", "ACGTACGTCC"}, {"y", "TTGTACGTAA"}, {"z", "ACGTACGTAA"}});
    alignment.rows[3].checked = false;
    ComparisonOptions options;
    ComparisonResult result;
    ASSERT_TRUE(CompareAlignment(alignment, options, result));
    EXPECT_EQ(result.allIdentical, 6);
    // The table has a header row and one row per checked row, with labels cut to 12 characters.
    // The diagonal is 0, the cells above it hold the differences, and the cells below are empty.
    const TableCells cells = BuildComparisonTable(alignment, result, options);
    const TableCells expected = {{Fr("Séquences"), "first_label_", "x", "y"},
                                 {"first_label_", "0", "2", "2"},
                                 {"x", "", "0", "4"},
                                 {"y", "", "", "0"}};
    EXPECT_EQ(cells, expected);
    const auto lines = ComparisonTableLines(cells, options);
    EXPECT_EQ(lines[0], Fr("Tableau des différences"));
    EXPECT_EQ(lines[3], "x\t\t0\t4");
    options.resemblances = options.percentages = true;
    EXPECT_EQ(ComparisonTableTitle(options), "Tableau des ressemblances (%)");
}

} // namespace
} // namespace tavorix
