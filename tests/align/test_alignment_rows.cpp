// The alignment rows: comparison line classes, display text, moving rows
// and re-sorting.
#include <gtest/gtest.h>

#include "align/alignment.h"
#include "align/comparison_line.h"

namespace tavorix {
namespace {

// One alignment column written as a string, one character per row, with the sequence type and the
// symbol the comparison line should give for it.
struct ColumnCase {
    const char* column;
    SequenceType type;
    char symbol;
};

class ComparisonColumns : public ::testing::TestWithParam<ColumnCase> {};

// Each character becomes a one-residue row, and BuildComparisonLine receives pointers to them. The
// result is therefore exactly one symbol for that single column.
TEST_P(ComparisonColumns, ClassOfTheColumn) {
    const ColumnCase& c = GetParam();
    std::vector<std::string> rows;
    for (const char* p = c.column; *p != '\0'; ++p)
        rows.emplace_back(1, *p);
    std::vector<const std::string*> texts;
    for (const std::string& r : rows)
        texts.push_back(&r);
    EXPECT_EQ(BuildComparisonLine(texts, c.type), std::string(1, c.symbol)) << c.column;
}

// '*' marks an identical column, and a column of gaps counts as one. ':' marks a column whose
// residues all fall in one strong group, '.' one that fits only a weak group, and a blank anything
// else. Nucleic types only ever give '*' or a blank.
INSTANTIATE_TEST_SUITE_P(Groups, ComparisonColumns,
                         ::testing::Values(ColumnCase{"ST", SequenceType::Protein, ':'},  // both in STA
                                           ColumnCase{"SG", SequenceType::Protein, '.'},  // only the weak SAG and SGND
                                           ColumnCase{"SW", SequenceType::Protein, ' '},  // no group
                                           ColumnCase{"A-", SequenceType::Protein, ' '},  // gaps belong to no group
                                           ColumnCase{"--", SequenceType::Protein, '*'},  // a column of gaps
                                           ColumnCase{"NEK", SequenceType::Protein, ':'}, // NEQK holds all three
                                           ColumnCase{"FVM", SequenceType::Protein, '.'}, // FVLIM only
                                           ColumnCase{"AAA", SequenceType::Dna5to3, '*'},
                                           ColumnCase{"AG", SequenceType::Dna5to3, ' '}, // nucleic rows know no groups
                                           ColumnCase{"ST", SequenceType::Rna, ' '},
                                           ColumnCase{"--", SequenceType::Dna5to3, '*'}));

// The shortest row bounds the compared columns, and the result is padded with blanks to the first
// row's length. Here a has 6 columns and b has 4, giving "** *" and two blanks. One row alone, or
// an empty row, gives an empty line.
TEST(ComparisonLine, ShortestRowDecidesThenPaddedToTheFirst) {
    const std::string a = "ACGTAC", b = "ACCT";
    EXPECT_EQ(BuildComparisonLine({&a, &b}, SequenceType::Dna5to3), "** *  ");
    EXPECT_EQ(BuildComparisonLine({&a}, SequenceType::Dna5to3), "");
    const std::string empty;
    EXPECT_EQ(BuildComparisonLine({&empty, &a}, SequenceType::Dna5to3), "");
}

// Residues are "R" plus the label, so later checks can see that residues travel with their label.
// Every row is left unchecked.
TAlignment MakeRows(std::initializer_list<const char*> labels) {
    TAlignment alignment;
    for (const char* label : labels)
        alignment.AddRow(label, std::string("R") + label);
    for (auto& row : alignment.rows)
        row.checked = false;
    return alignment;
}

// Writes each label, then '*' if the row is checked, then a space, e.g. "1* 2* 0 4* 3 ".
std::string Labels(const TAlignment& alignment) {
    std::string out;
    for (const auto& row : alignment.rows)
        out += row.label + (row.checked ? "*" : "") + " ";
    return out;
}

// With one checked row the line is emptied. With no checked row RebuildComparisonLine leaves
// whatever value the line already held.
TEST(AlignmentRows, SingleCheckedRowLeavesTheLineEmptyAndNoneLeavesItAlone) {
    TAlignment alignment;
    alignment.AddRow("a", "ACGT");
    alignment.AddRow("b", "ACCT");
    alignment.RebuildComparisonLine();
    EXPECT_EQ(alignment.comparisonLine, "** *");
    alignment.rows[1].checked = false;
    alignment.RebuildComparisonLine();
    EXPECT_EQ(alignment.comparisonLine, "");
    alignment.comparisonLine = "kept";
    alignment.rows[0].checked = false;
    alignment.RebuildComparisonLine();
    EXPECT_EQ(alignment.comparisonLine, "kept");
}

// Row 0 shows its gaps as '_'. Row 1 shows '-' where it matches row 0 and its own residue where it
// differs. Its own gaps show as '_', including the sixth column, which lies past row 0's end.
TEST(AlignmentRows, DisplayTextMarksIdentitiesAgainstTheFirstRow) {
    TAlignment alignment;
    alignment.AddRow("a", "AC-GT");
    alignment.AddRow("b", "AT-GA-");
    EXPECT_EQ(alignment.DisplayText(0), "AC_GT");
    EXPECT_EQ(alignment.DisplayText(1), "-T_-A_");
}

struct MoveCase {
    std::vector<int> checked;
    bool up;
    const char* expected;
};

class MovingRows : public ::testing::TestWithParam<MoveCase> {};

// Each row gets a type by position. After the move, labels, check marks and residues must have
// moved together, while every position keeps its original type.
TEST_P(MovingRows, LabelsAndChecksMoveTypesStay) {
    const MoveCase& c = GetParam();
    TAlignment alignment = MakeRows({"0", "1", "2", "3", "4"});
    for (int i = 0; i < 5; ++i)
        alignment.rows[i].type = kSequenceTypes[i % 4];
    for (int i : c.checked)
        alignment.rows[i].checked = true;
    c.up ? alignment.MoveCheckedUp() : alignment.MoveCheckedDown();
    EXPECT_EQ(Labels(alignment), c.expected);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(alignment.rows[i].type, kSequenceTypes[i % 4]);
    for (const auto& row : alignment.rows)
        EXPECT_EQ(row.residues, "R" + row.label);
}

// A run of checked rows moves one place as a block, and the row it passes goes to the other side:
// {0,2,3} down gives 1 0* 4 2* 3*. A run already at the edge stays put. When every row is checked,
// the rows rotate instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovingRows,
    ::testing::Values(MoveCase{{1, 2, 4}, true, "1* 2* 0 4* 3 "}, MoveCase{{0}, true, "0* 1 2 3 4 "}, // already first
                      MoveCase{{3}, true, "0 1 3* 2 4 "}, MoveCase{{0, 1, 2, 3, 4}, true, "1* 2* 3* 4* 0* "},
                      MoveCase{{0, 1, 2, 3, 4}, false, "4* 0* 1* 2* 3* "}, MoveCase{{0, 2, 3}, false, "1 0* 4 2* 3* "},
                      MoveCase{{3, 4}, false, "0 1 2 3* 4* "}, MoveCase{{}, true, "0 1 2 3 4 "}));

// Reclasser reorders rows to follow the given names and returns true. The label and residues move,
// while the check mark stays at position 0. An unknown name or a wrong count returns false and
// leaves the rows untouched.
TEST(AlignmentRows, ReclasserRestoresTheInputOrderOrChangesNothing) {
    TAlignment alignment = MakeRows({"b", "c", "a"});
    alignment.rows[0].checked = true;
    EXPECT_TRUE(alignment.Reclasser({"a", "b", "c"}));
    EXPECT_EQ(Labels(alignment), "a* b c ");
    EXPECT_EQ(alignment.rows[0].residues, "Ra");
    EXPECT_FALSE(alignment.Reclasser({"a", "b", "x"}));
    EXPECT_FALSE(alignment.Reclasser({"a", "b"}));
    EXPECT_EQ(Labels(alignment), "a* b c ");
}

// "Reclasser" shows enabled only when it would change a row.
TEST(AlignmentRows, ReclasserChangeraitOnlyWhenRowsWouldMove) {
    // ReclasserChangerait is true only when the names match the rows and their order differs.
    // Applying Reclasser to a copy confirms that the labels change exactly when it was predicted.
    // An empty list predicts no change.
    const TAlignment alignment = MakeRows({"b", "c", "a"});
    struct Case {
        std::vector<std::string> names;
        bool changes;
    };
    for (const Case& c : {Case{{"a", "b", "c"}, true}, Case{{"b", "c", "a"}, false}, Case{{"a", "b", "x"}, false},
                          Case{{"a", "b"}, false}, Case{{}, false}}) {
        EXPECT_EQ(alignment.ReclasserChangerait(c.names), c.changes) << c.names.size();
        TAlignment copy = alignment;
        if (copy.Reclasser(c.names)) {
            EXPECT_EQ(Labels(copy) != Labels(alignment), c.changes);
        }
    }
}

// The text is 100 characters, a digit cycle. Without circular mode the slice is cut at the end,
// and a start past the end gives nothing. In circular mode the slice wraps around, even for a
// width longer than the text.
TEST(AlignmentRows, VisibleSliceWrapsInCircularMode) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += static_cast<char>('0' + i % 10);
    // One step left of position 0 is the range's maximum - 1: column 100 first.
    EXPECT_EQ(TAlignment::VisibleSlice(text, 99, 4, true), "9012");
    EXPECT_EQ(TAlignment::VisibleSlice(text, 98, 3, false), "89");
    EXPECT_EQ(TAlignment::VisibleSlice(text, 120, 3, false), "");
    EXPECT_EQ(TAlignment::VisibleSlice(text, 0, 250, true).size(), 250u);
}

// Refresh derives nucleic from the types recorded by NoteFirstRowType. If ClearRows kept the
// protein type it had seen, nucleic would stay false after the DNA row was added.
TEST(AlignmentRows, ClearingForgetsTheTypesSeen) {
    TAlignment alignment;
    alignment.AddRow("p", "MKV").type = SequenceType::Protein;
    alignment.NoteFirstRowType();
    alignment.Refresh();
    EXPECT_FALSE(alignment.nucleic);
    alignment.ClearRows();
    alignment.AddRow("d", "ACG");
    alignment.NoteFirstRowType();
    alignment.Refresh();
    EXPECT_TRUE(alignment.nucleic);
}

} // namespace
} // namespace tavorix
