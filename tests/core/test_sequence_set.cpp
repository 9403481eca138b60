/*
 * Checks the row container of sequences. Filling a row copies or moves a sequence in, folds its
 * edits into the stored residues, and resets its letter code and the row's shift. Rows keep their
 * addresses as the set grows. Removal, resizing and the type flags behave as the tests state, and
 * row ids stay unique even across move-assignment. Each test builds its own set, and the Sequence
 * helper gives a named sequence of a chosen type.
 */
#include <gtest/gtest.h>

#include "core/sequence_set.h"

using namespace tavorix;

namespace {

// Every helper sequence carries the same residues "ACGU", so the tests tell rows apart only by
// name and type.
TSequenceGen Sequence(const std::string& name, SequenceType type) {
    TSequenceGen s;
    s.name = name;
    s.SetType(type);
    s.residues = "ACGU";
    return s;
}

} // namespace

TEST(SequenceSet, FillingARowCopiesTheSequenceAndResetsItsShift) {
    TSequenceSet set;
    TSequenceGen source = Sequence("p", SequenceType::Protein);
    // The source uses letter code 1, but the stored copy is expected to read 0, so filling resets
    // it.
    source.SetLetterCode(1);
    // A substitution at position 1 with 'M' turns ACGU into MCGU, so positions count from 1.
    source.edits.push_back({EditKind::Substitution, 1, 'M'});
    // The reference taken here is checked after the second fill, so refilling must reuse the same
    // row object rather than append one; Count stays 1 and the shift set to 5 goes back to 0.
    TSequenceRow& row = set.FillRow(0, source);
    row.shift = 5;
    set.FillRow(0, source);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(row.shift, 0);
    EXPECT_EQ(row.label, "p");
    EXPECT_EQ(row.sequence.residues, "MCGU"); // the current residues become the stored ones
    EXPECT_EQ(row.sequence.LetterCode(), 0);
    // Filling sets both the present and shown flags for the sequence's own type and leaves the
    // flags of other types unset.
    EXPECT_TRUE(set.TypePresent(SequenceType::Protein));
    EXPECT_TRUE(set.TypeShown(SequenceType::Protein));
    EXPECT_FALSE(set.TypePresent(SequenceType::Rna));
}

TEST(SequenceSet, RowsKeepTheirAddressWhileTheSetGrows) {
    TSequenceSet set;
    set.FillRow(0, Sequence("a", SequenceType::Rna));
    // This address, taken after one row, must still hold after 99 more fills, so growing the set
    // never relocates existing rows.
    const TSequenceGen* first = &set.Sequence(0);
    for (int i = 1; i < 100; ++i)
        set.FillRow(i, Sequence("x", SequenceType::Rna));
    EXPECT_EQ(&set.Sequence(0), first);
    EXPECT_EQ(set.Count(), 100);
}

TEST(SequenceSet, ResizeRemoveAndTypeFlags) {
    TSequenceSet set;
    set.FillRow(0, Sequence("a", SequenceType::Rna));
    set.FillRow(1, Sequence("b", SequenceType::Dna3to5));
    set.FillRow(2, Sequence("c", SequenceType::Protein));
    set.Row(1).checked = true;
    set.Row(2).checked = true;
    EXPECT_EQ(set.CheckedCount(), 2);
    set.RemoveRow(1);
    // Index 7 is past the two remaining rows; the call changes nothing, and Count stays 2.
    set.RemoveRow(7);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Sequence(1).name, "c");
    // Removal does not update the flags: Dna3to5 still reads present until RecountTypesPresent
    // rebuilds them from the rows left.
    EXPECT_TRUE(set.TypePresent(SequenceType::Dna3to5));
    set.RecountTypesPresent();
    EXPECT_FALSE(set.TypePresent(SequenceType::Dna3to5));
    EXPECT_TRUE(set.TypePresent(SequenceType::Rna));
    set.CheckAll(false);
    EXPECT_EQ(set.CheckedCount(), 0);
    // Growing from 2 to 4 rows adds rows whose sequences have empty residues.
    set.Resize(4);
    EXPECT_EQ(set.Count(), 4);
    EXPECT_TRUE(set.Sequence(3).residues.empty());
    // Clearing resets both kinds of flag, present and shown.
    set.ClearTypeFlags();
    EXPECT_FALSE(set.TypePresent(SequenceType::Rna));
    EXPECT_FALSE(set.TypeShown(SequenceType::Protein));
    set.Resize(0);
    EXPECT_TRUE(set.Empty());
}

TEST(SequenceSet, FillingFromATemporaryTakesOverItsResidues) {
    TSequenceSet set;
    TSequenceGen plain = Sequence("a", SequenceType::Rna);
    set.FillRow(0, std::move(plain));
    EXPECT_EQ(set.Sequence(0).residues, "ACGU");
    EXPECT_EQ(set.Row(0).label, "a");
    EXPECT_TRUE(set.TypePresent(SequenceType::Rna));
    TSequenceGen edited = Sequence("b", SequenceType::Dna5to3);
    edited.residues = "ACGT";
    edited.edits.push_back({EditKind::Deletion, 1, ' '});
    // Deleting position 1 drops the A of ACGT and leaves CGT. The stored copy holds that text with
    // no edits left, so CurrentResidues gives the same string.
    set.FillRow(1, std::move(edited));
    EXPECT_EQ(set.Sequence(1).residues, "CGT"); // an edited source still gives its current residues
    EXPECT_EQ(set.Sequence(1).EditCount(), 0);  // once: its edits are in them
    EXPECT_EQ(set.Sequence(1).CurrentResidues(), "CGT");
}

// Every row of a set has its own id, kept through reordering; a row filled
// again, or rows taken over from another set, get ids never given before.
TEST(SequenceSet, RowIdsAreNeverGivenTwice) {
    TSequenceSet set;
    set.Resize(3);
    const RowId first = set.Row(0).id, second = set.Row(1).id;
    EXPECT_TRUE(first);
    EXPECT_NE(first, second);
    // The order {1, 0, 2} puts old row 1 first, so the row holding id first moves to index 1.
    set.Reorder({1, 0, 2});
    EXPECT_EQ(set.IndexOf(first), 1);
    // The second argument is a starting index that only speeds the search: the id is found whether
    // it is right or out of range.
    EXPECT_EQ(set.IndexOf(first, 1), 1);
    EXPECT_EQ(set.IndexOf(first, 7), 1); // a wrong hint is only a hint
    // Refilling row 1 gives it a fresh id, so the old id no longer resolves and IndexOf gives -1.
    set.FillRow(1, TSequenceGen{});
    EXPECT_EQ(set.IndexOf(first), -1);
    const RowId refilled = set.Row(1).id;

    TSequenceSet other;
    other.Resize(2); // its ids start again from the first
    // After the move, the rows taken over must not share an id with any row this set numbered
    // before.
    set = std::move(other);
    ASSERT_EQ(set.Count(), 2);
    for (int i = 0; i < set.Count(); ++i) {
        EXPECT_NE(set.Row(i).id, first);
        EXPECT_NE(set.Row(i).id, second);
        EXPECT_NE(set.Row(i).id, refilled);
    }
    EXPECT_NE(set.Row(0).id, set.Row(1).id);
}
