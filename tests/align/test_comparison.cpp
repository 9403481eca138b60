// The comparison arithmetic: identities, spans, the zone and its fall-back,
// the matrix and the table in its settings.
#include <gtest/gtest.h>

#include "align/comparison_stats.h"
#include "align/comparison_table.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

TAlignment Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    TAlignment alignment;
    for (const auto& [label, residues] : rows)
        alignment.AddRow(label, residues);
    return alignment;
}

TEST(Comparison, FacingGapsAreNoIdentity) {
    EXPECT_EQ(CountIdentities("AC-T", "AG-T"), 2);
    EXPECT_EQ(CountIdentities("ACGT", "AC"), 2);
    EXPECT_EQ(CountIdentities("----", "----"), 0);
    // Long rows go through the chunked loop and its tail.
    std::string a(200, 'A'), b(150, 'A');
    a[3] = b[3] = '-';
    b[100] = 'C';
    EXPECT_EQ(CountIdentities(a, b), 148);
    EXPECT_EQ(CountIdentities(b, a), 148);
}

struct SpanCase {
    const char* row;
    int first, last, gapRuns;
};

class Spans : public ::testing::TestWithParam<SpanCase> {};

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

TEST(Comparison, WholeZoneExampleGivesHalfDifferencesAndHalfResemblances) {
    const TAlignment alignment = Rows({{"a", "AC-T"}, {"b", "AG-T"}});
    for (bool countGaps : {false, true}) {
        ComparisonOptions options;
        options.countGaps = countGaps;
        options.length = LengthBasis::Total;
        ComparisonResult result;
        ASSERT_TRUE(CompareAlignment(alignment, options, result));
        EXPECT_EQ(result.zone.Length(), 4);
        EXPECT_EQ(result.Difference(0, 1), 2);
        EXPECT_EQ(result.Difference(1, 0), 2);
        EXPECT_EQ(result.Difference(0, 0), 0);
        options.percentages = true;
        EXPECT_EQ(TableCellText(2, 4, options), "50.00 %");
        options.resemblances = true;
        EXPECT_EQ(TableCellText(2, 4, options), "50.00 %");
        options.percentages = false;
        EXPECT_EQ(TableCellText(2, 4, options), "2");
    }
}

struct CellCase {
    int d, n;
    bool kimura, percentages, resemblances;
    const char* text;
};

class TableCells_ : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCells_, TextOfOneCell) {
    const CellCase& c = GetParam();
    ComparisonOptions options;
    options.kimura = c.kimura;
    options.percentages = c.percentages;
    options.resemblances = c.resemblances;
    EXPECT_EQ(TableCellText(c.d, c.n, options), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TableCells_,
    ::testing::Values(CellCase{5, 10, true, false, false, "8"}, // -10 ln 0.45 = 7.985
                      CellCase{5, 10, true, true, false, "79.85 %"}, CellCase{5, 10, true, true, true, "20.15 %"},
                      CellCase{5, 10, true, false, true, "2"},  // 10 - 8
                      CellCase{9, 10, true, false, false, "9"}, // w < 0: the raw count
                      CellCase{9, 10, true, true, false, "90.00 %"}, CellCase{1, 3, false, true, false, "33.33 %"},
                      CellCase{2, 3, false, true, false, "66.67 %"}, CellCase{1, 3, false, true, true, "66.67 %"},
                      CellCase{0, 7, false, false, true, "7"}, CellCase{0, 0, false, true, false, "0.00 %"}));

TEST(Comparison, PercentagesRoundToFourSignificantDigits) {
    EXPECT_EQ(FormatPercentage(99.996, '.'), "100.00");
    EXPECT_EQ(FormatPercentage(0.012345, '.'), "0.01");
    EXPECT_EQ(FormatPercentage(12.3456, ','), "12,35");
    EXPECT_EQ(FormatPercentage(-12.5, '.'), "-12.50");
    EXPECT_EQ(FormatPercentage(520.349, '.'), "520.30");
}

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
    EXPECT_EQ(result.Difference(0, 1), 6);
}

TEST(Comparison, ZoneFollowsTheGapsChoice) {
    const TAlignment alignment = Rows({{"ref", "--ACGTACGT--"}, {"b", "ACGTACGTAC--"}, {"c", "----ACGTACGT"}});
    struct {
        bool countGaps;
        LengthBasis length;
        int first, last;
    } cases[] = {{false, LengthBasis::Reference, 5, 10}, // "Non": the common zone whatever the choice
                 {true, LengthBasis::Reference, 3, 10},
                 {true, LengthBasis::Common, 5, 10},
                 {true, LengthBasis::Total, 1, 12}};
    for (const auto& c : cases) {
        ComparisonOptions options;
        options.countGaps = c.countGaps;
        options.length = c.length;
        ComparisonResult result;
        ASSERT_TRUE(CompareAlignment(alignment, options, result));
        EXPECT_EQ(result.zone.first, c.first);
        EXPECT_EQ(result.zone.last, c.last);
        EXPECT_EQ(result.lengthUsed, c.length);
    }
}

TEST(Comparison, FewerThanTwoCheckedRowsComputeNothing) {
    TAlignment alignment = Rows({{"a", "ACGT"}, {"b", "ACGT"}});
    alignment.rows[1].checked = false;
    ComparisonResult result;
    EXPECT_FALSE(CompareAlignment(alignment, {}, result));
    EXPECT_TRUE(result.matrix.empty());
}

TEST(Comparison, ThreeRowsGiveAFourByFourGridFilledAboveTheDiagonal) {
    TAlignment alignment =
        Rows({{"first_label_long", "ACGTACGTAA"}, {"x", "ACGTACGTCC"}, {"y", "TTGTACGTAA"}, {"z", "ACGTACGTAA"}});
    alignment.rows[3].checked = false;
    ComparisonOptions options;
    ComparisonResult result;
    ASSERT_TRUE(CompareAlignment(alignment, options, result));
    EXPECT_EQ(result.allIdentical, 6);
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
