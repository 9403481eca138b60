// The layout of copied sequences: line geometry, the four arrangements,
// numbering and portions.
#include <gtest/gtest.h>

#include "core/copy_layout.h"

namespace tavorix {
namespace {

// Joins times copies of unit; zero or fewer gives an empty string.
std::string Repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// Traced: 90 columns, less 5 for the number and 9 for the name with its blank, leave 76. A group
// of 10 takes 11 columns with its blank, so 6 groups, or 60 residues, fit on a line.
TEST(CopyLayout, GeometryOfTheWorkedExample) {
    // 90 characters, blanks every 10, numbering, 1234 residues, names of 8.
    EXPECT_EQ(CopyNumberWidth(1234, true), 5);
    EXPECT_EQ(CopyResiduesPerLine(90, 5, 9, 10), 60);
    const std::string residues = Repeat("ACGTACGTAC", 123) + "ACGT";
    CopyLayoutOptions options;
    const auto lines =
        CopyLayoutLines({{"ABCDEFGH", {{residues, "", false}}}, {"short", {{residues, "", false}}}}, options);
    // Each row shows the name padded to 8 and a blank, then the start number in a field of 5.
    // Later rows of the same block leave the number blank, and an empty line ends each block.
    EXPECT_EQ(lines[0], "ABCDEFGH 1     ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC");
    EXPECT_EQ(lines[1], "short          ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGTACGTAC");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].substr(0, 15), "ABCDEFGH 61    ");
    // 1234 / 60 = 20: blocks 0 to 20, the last one holding 34 residues.
    ASSERT_EQ(lines.size(), 21u * 3);
    // Block 20 starts at residue 20 × 60 + 1 = 1201 and holds three full groups followed by ACGT.
    EXPECT_EQ(lines[60], "ABCDEFGH 1201  ACGTACGTAC ACGTACGTAC ACGTACGTAC ACGT  ");
}

// Twenty residues fill the only line exactly, yet a block holding just the padded name still
// follows it.
TEST(CopyLayout, ExactMultipleEndsWithANamesOnlyBlockAndNoNumbersStillLeaveABlank) {
    CopyLayoutOptions options;
    options.lineWidth = 30;
    options.groupSize = 5;
    options.numbering = false;
    // D 0, W 2, R = (28 / 6) * 5 = 20.
    const auto lines = CopyLayoutLines({{"a", {{Repeat("ACGTA", 4), "", false}}}}, options);
    EXPECT_EQ(lines, (std::vector<std::string>{"a  ACGTA ACGTA ACGTA ACGTA", "", "a     ", ""}));
}

// The successive layout gives each part a header made of "> ", the name and the description, then
// its own numbered rows with no empty lines between. The 25 residues of the first part take two
// rows, and numbering starts again at 1 for the second part.
TEST(CopyLayout, SuccessiveRowsHaveHeadersAndNumbers) {
    CopyLayoutOptions options;
    options.arrangement = CopyArrangement::Successive;
    options.lineWidth = 30;
    options.groupSize = 5;
    // D 3 (25 has two digits), W 0, R = (27 / 6) * 5 = 20.
    const auto lines = CopyLayoutLines(
        {{"seq 1", {{Repeat("ACGTA", 5), "ADN (brin 5'-3')", false}, {"UGCAU", "ARN", false}}}}, options);
    EXPECT_EQ(lines, (std::vector<std::string>{"> seq 1 ADN (brin 5'-3')", "1   ACGTA ACGTA ACGTA ACGTA",
                                               "21  ACGTA   ", "> seq 1 ARN", "1   UGCAU   "}));
}

// Each portion starts a block numbered from its first column. Starting at 3 with 4 columns gives
// CDEF, and starting at 21 with 30 columns asked stops at Y, column 25.
TEST(CopyLayout, PortionsInterleavedAndSuccessive) {
    CopyLayoutOptions options;
    options.lineWidth = 30;
    options.groupSize = 5;
    options.portions = {{3, 4, 1}, {21, 30, 5}};
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXY"; // 25 columns
    const auto lines = CopyLayoutLines({{"x", {{text, "", false}}}, {"yy", {{text, "", false}}}}, options);
    // D 3, W 3, R = (24 / 6) * 5 = 20; the second portion stops at the end.
    EXPECT_EQ(lines, (std::vector<std::string>{"x  3   CDEF   ", "yy     CDEF   ", "", "x  21  UVWXY   ",
                                               "yy     UVWXY   ", ""}));

    options.arrangement = CopyArrangement::Successive;
    const auto successive = CopyLayoutLines({{"x", {{text, "", false}}}}, options);
    // With an empty description, the header keeps the blank after the name.
    EXPECT_EQ(successive, (std::vector<std::string>{"> x ", "3   CDEF   ", "21  UVWXY   "}));
}

// In three-letter protein rows the number counts amino acids, not columns. Column 26 lies in the
// ninth triplet, since (26 - 1) / 3 + 1 = 9, while the DNA row of the same block shows 26.
TEST(CopyLayout, ThreeLetterProteinRowsCountAminoAcidsInEverySequence) {
    CopyLayoutOptions options;
    options.lineWidth = 40;
    options.groupSize = 5;
    const std::string protein = Repeat("Met", 15); // 45 columns
    const auto lines =
        CopyLayoutLines({{"a", {{"ATGATG", "", false}, {protein, "", true}}}, {"b", {{protein, "", true}}}}, options);
    // D 3, W 2, R = (35 / 6) * 5 = 25.
    EXPECT_EQ(lines[0].substr(0, 6), "a 1   ");
    EXPECT_EQ(lines[1].substr(0, 6), "a 1   ");
    EXPECT_EQ(lines[2].substr(0, 6), "b 1   ");
    EXPECT_EQ(lines[4].substr(0, 6), "a 26  ");
    EXPECT_EQ(lines[5].substr(0, 6), "a 9   "); // column 26 is amino acid 9
    EXPECT_EQ(lines[6].substr(0, 6), "b 9   ");
}

// A 60-character name leaves no room in 30 columns, yet each row still takes one group, here 10
// residues. So 20 residues give three blocks of one row and one empty line each. A portion
// reaching two billion on four residues still yields at most two lines.
TEST(CopyLayout, NamesWiderThanTheLineStillGiveOneGroupAndAbsurdPortionsStayBounded) {
    CopyLayoutOptions options;
    options.lineWidth = 30;
    const std::string longName(60, 'N');
    const auto lines = CopyLayoutLines({{longName, {{"ACGTACGTACGTACGTACGT", "", false}}}}, options);
    EXPECT_EQ(lines.size(), 6u); // R = 10: blocks 0 to 2, the last with the name only
    options.portions = {{1, 2000000000, 1}};
    EXPECT_LE(CopyLayoutLines({{"a", {{"ACGT", "", false}}}}, options).size(), 2u);
    options.lineWidth = 1000; // brought within range
    options.groupSize = 1;
    options.portions.clear();
    // The first row is 2 + 5 + 160 + 31 = 198 characters long, far below the 1000 columns asked.
    EXPECT_EQ(CopyLayoutLines({{"a", {{Repeat("A", 300), "", false}}}}, options)[0].size(), 2u + 5 + 160 + 31);
    // Every line ends with a newline, the last one included.
    EXPECT_EQ(JoinCopyLines({"a", "b"}), "a\nb\n");
}

} // namespace
} // namespace tavorix
