// "Conserver comme annotation": matching rows to sequences by name, the
// comparison runs and the display settings handed on.
#include <gtest/gtest.h>

#include "align/keep_as_annotation.h"

namespace tavorix {
namespace {

// Checks that ConserverCommeAnnotation attaches an alignment's comparison to the set sequences
// whose names match the row labels, and returns how many it filled. The fixture fills the set rows
// in another order than the alignment rows, so every match has to go by name. The tests trace the
// comparison line and the per-sequence runs, the fallback from aligner labels with underscores to
// names with blanks, the emptying when only one row stays checked, and the single display prompt
// whose confirmed choice reaches every matched sequence.
TSequenceGen Named(const char* name, const char* residues) {
    TSequenceGen s;
    s.name = name;
    s.residues = residues;
    return s;
}

// Set row 0 holds s2 and row 1 holds s1, the reverse of the alignment, and "s  3" has one more
// blank than the label "s 3", so a match must be exact and by name.
struct Fixture {
    TAlignment alignment;
    TSequenceSet set;
    Fixture() {
        alignment.AddRow("s1", "--AC-G");
        alignment.AddRow("s2", "--AC-T");
        alignment.AddRow("s 3", "GGAC-G");
        set.FillRow(0, Named("s2", "ACT"));
        set.FillRow(1, Named("s1", "ACG"));
        set.FillRow(2, Named("s  3", "GGACG")); // one blank more than the label
    }
};

TEST(KeepAsAnnotation, MatchesNamesExactlyAndBuildsTheRuns) {
    Fixture f;
    ComparisonDisplay values;
    const int filled = ConserverCommeAnnotation(f.alignment, f.set, values, nullptr);
    // Only s1 and s2 are matched: "s  3" differs from "s 3" by a blank and gets nothing.
    EXPECT_EQ(filled, 2);
    // Columns 0 and 1 show a blank because s1 and s2 have gaps there, and column 5 (G, T, G) shows
    // a blank because the rows differ.
    EXPECT_EQ(f.alignment.comparisonLine, "  *** ");
    const TComparaison& s1 = f.set.Sequence(1).comparison;
    // Runs count the residues of the sequence from 1, not alignment columns: A and C of "ACG"
    // (positions 1 to 2) are identical in every row, and G (position 3) is not.
    EXPECT_EQ(s1.runs[ComparisonClass::Identical], (std::vector<TRun>{{1, 2}}));
    EXPECT_EQ(s1.runs[ComparisonClass::Different], (std::vector<TRun>{{3, 3}}));
    EXPECT_FALSE(f.set.Sequence(2).HasComparison());
}

TEST(KeepAsAnnotation, AlignerLabelsFindNamesWithBlanks) {
    TAlignment alignment;
    alignment.AddRow("pUC_19", "AC-G");
    alignment.AddRow("pBR_322", "AC-T");
    TSequenceSet set;
    set.FillRow(0, Named("pBR 322", "ACT"));
    set.FillRow(1, Named("pUC 19", "ACG"));
    set.FillRow(2, Named("pUC_19", "ACG")); // an exact name comes first
    ComparisonDisplay values;
    // A label with underscores finds a name with blanks ("pBR_322" gives set row 0) only when no
    // set row bears the label exactly, so "pUC 19" in row 1 stays bare.
    EXPECT_EQ(ConserverCommeAnnotation(alignment, set, values, nullptr), 2);
    EXPECT_TRUE(set.Sequence(0).HasComparison());
    EXPECT_FALSE(set.Sequence(1).HasComparison());
    EXPECT_TRUE(set.Sequence(2).HasComparison());
}

TEST(KeepAsAnnotation, ASingleCheckedRowEmptiesTheLineAndTheRuns) {
    TAlignment alignment;
    alignment.AddRow("x", "--AC-G");
    alignment.AddRow("y", "--AC-G");
    TSequenceSet set;
    set.FillRow(0, Named("x", "ACG"));
    ComparisonDisplay values;
    set.Sequence(0).BuildComparison("--AC-G", "  ****");
    // Row 0 is given runs beforehand and the line is given a stale value, so the test sees both
    // emptied once row 1 is unchecked and only one checked row is left.
    alignment.rows[1].checked = false;
    alignment.comparisonLine = "  **. ";
    ConserverCommeAnnotation(alignment, set, values, nullptr);
    EXPECT_EQ(alignment.comparisonLine, "");
    EXPECT_FALSE(set.Sequence(0).HasComparison());
}

TEST(KeepAsAnnotation, FirstSequenceChoosesTheDisplayForTheOthers) {
    for (bool confirm : {true, false}) {
        Fixture f;
        // The first alignment row is s1, which sits in set row 1, so this colour must be what the
        // prompt is loaded with.
        f.set.Sequence(1).comparison.colours[ComparisonClass::Identical] = 0xFF0000FF;
        ComparisonDisplay values;
        int asked = 0;
        auto ask = [&](ComparisonDisplay& v) {
            ++asked;
            EXPECT_EQ(v.colours[ComparisonClass::Identical], 0xFF0000FFu); // loaded from the first row's sequence
            v.styles[ComparisonClass::Different] = ViewerStyle::Ribbons;
            return confirm;
        };
        ConserverCommeAnnotation(f.alignment, f.set, values, ask);
        // One prompt per call, however many sequences are matched.
        EXPECT_EQ(asked, 1);
        const TComparaison& first = f.set.Sequence(1).comparison;
        const TComparaison& second = f.set.Sequence(0).comparison;
        // A refused prompt leaves the Different style at Spheres for both sequences, while the
        // colour loaded from s1 reaches s2 in both cases.
        EXPECT_EQ(first.styles[ComparisonClass::Different], confirm ? ViewerStyle::Ribbons : ViewerStyle::Spheres);
        EXPECT_EQ(second.styles[ComparisonClass::Different], confirm ? ViewerStyle::Ribbons : ViewerStyle::Spheres);
        EXPECT_EQ(second.colours[ComparisonClass::Identical], 0xFF0000FFu);
    }
}

} // namespace
} // namespace tavorix
