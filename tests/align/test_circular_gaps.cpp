// Turning the end gaps of circular rows about the circle.
#include <gtest/gtest.h>

#include "align/circular_gaps.h"

namespace tavorix {
namespace {

struct TurnCase {
    const char* name;
    std::vector<std::string> rows;
    bool moved;
    std::vector<std::string> expected;
    const char* line;
};

class CircularGaps : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CircularGaps, EndResiduesMoveIntoTheLeadingGap) {
    const TurnCase& c = GetParam();
    TAlignment alignment;
    for (const std::string& row : c.rows)
        alignment.AddRow("r", row);
    alignment.comparisonLine = "unchanged";
    EXPECT_EQ(TournerTrousCirculaires(alignment), c.moved);
    std::vector<std::string> rows;
    for (const auto& row : alignment.rows)
        rows.push_back(row.residues);
    EXPECT_EQ(rows, c.expected);
    EXPECT_EQ(alignment.comparisonLine, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircularGaps,
    ::testing::Values(
        // One row begins with two gaps, one ends with two, one has one at each end.
        TurnCase{"threeRows", {"--ACGTAC", "ACGTAC--", "-ACGTAC-"}, true, {"ACACGT", "ACGTAC", "CACGTA"}, "      "},
        TurnCase{"inRegister", {"--GTACAC", "ACGTAC--"}, true, {"ACGTAC", "ACGTAC"}, "******"},
        TurnCase{"noTrailingGap", {"--ACGT", "ACGTAC"}, false, {"--ACGT", "ACGTAC"}, "unchanged"},
        TurnCase{"noLeadingGap", {"AC-GT-", "ACGTAC"}, false, {"AC-GT-", "ACGTAC"}, "unchanged"},
        // A gap inside a row does not make the others move further.
        TurnCase{"innerGap", {"-ACG-TA", "AC--GT-", "ACGTAC-"}, true, {"AACG-T", "AC--GT", "ACGTAC"}, "*     "},
        // A trailing run longer than the leading one: residues move, not gaps.
        TurnCase{"longTrailingRun",
                 {"--ACGTAC----", "ACGTAC------", "------ACGTAC"},
                 true,
                 {"ACACGT", "ACGTAC", "ACGTAC"},
                 "**    "},
        TurnCase{"allGapRow", {"----", "A--C", "-AC-"}, true, {"----", "A--C", "CA--"}, "  * "}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavorix
