// "Copier" in the alignment window.
#include <gtest/gtest.h>

#include "align/alignment_copy.h"

namespace tavorix {
namespace {

// The rows have ten columns each, and the third row is unchecked. The comparison line has nine
// characters, one fewer than the rows, so its second group holds only four symbols.
TAlignment Sample() {
    TAlignment alignment;
    alignment.AddRow("first", "ACGT-ACGTA");
    alignment.AddRow("second", "ACCT-ACGTT");
    alignment.AddRow("off", "TTTTTTTTTT").checked = false;
    alignment.comparisonLine = "** ******";
    return alignment;
}

TEST(AlignmentCopy, InterleavedWithTheComparisonRowNumberedAlone) {
    AlignmentCopyOptions options;
    options.layout.lineWidth = 30;
    options.layout.groupSize = 5;
    const auto lines = AlignmentCopyLines(Sample(), options);
    // W 12, D 3, R = (30 - 3 - 12) / 6 * 5 = 10.
    EXPECT_EQ(lines, (std::vector<std::string>{"Comparaison 1   ** ** ****", "first           ACGT- ACGTA",
                                               "second          ACCT- ACGTT", "", "Comparaison 11   ",
                                               "first            ", "second           ", ""}));
    // In comparison mode the first row shows its gaps as '_'. Each other row shows '-' where it
    // matches the first row and its own residue where it differs: ACCT-ACGTT against ACGT-ACGTA
    // gives --C-_ ----T.
    options.comparisonMode = true;
    const auto shown = AlignmentCopyLines(Sample(), options);
    EXPECT_EQ(shown[1], "first           ACGT_ ACGTA");
    EXPECT_EQ(shown[2], "second          --C-_ ----T");
    // With onlyChecked off, the unchecked row is copied as well. Only its fourth and ninth columns
    // match the first row, so they read '-'.
    options.onlyChecked = false;
    EXPECT_EQ(AlignmentCopyLines(Sample(), options)[3], "off             TTT-T TTT-T");
}

TEST(AlignmentCopy, SuccessiveRowsWithoutComparisonAndPortions) {
    AlignmentCopyOptions options;
    options.layout.arrangement = CopyArrangement::Successive;
    options.layout.lineWidth = 30;
    options.layout.groupSize = 5;
    options.comparisonMode = true; // only interleaved rows are shown marked
    // One portion starting at column 4 and spanning three columns copies T-A from each checked
    // row. Each copied line opens with the start column. The unchecked row is left out, and the
    // second row comes out unmarked.
    options.layout.portions = {{4, 3, 1}};
    const auto lines = AlignmentCopyLines(Sample(), options);
    EXPECT_EQ(lines, (std::vector<std::string>{"> first ", "4   T-A   ", "> second ", "4   T-A   "}));
}

} // namespace
} // namespace tavorix
