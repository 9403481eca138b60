#include <gtest/gtest.h>

#include "core/sequence_set.h"

using namespace tavorix;

namespace {

TSequenceGen Sequence(const std::string& name, int type) {
    TSequenceGen s;
    s.name = name;
    s.SetType(type);
    s.residues = "ACGU";
    return s;
}

} // namespace

TEST(SequenceSet, FillingARowCopiesTheSequenceAndResetsItsShift) {
    TSequenceSet set;
    TSequenceGen source = Sequence("p", kProtein);
    source.SetLetterCode(1);
    source.edits.push_back({2, 1, 'M'});
    TSequenceRow& row = set.FillRow(0, source);
    row.shift = 5;
    set.FillRow(0, source);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(row.shift, 0);
    EXPECT_EQ(row.label, "p");
    EXPECT_EQ(row.sequence.residues, "MCGU"); // the current residues become the stored ones
    EXPECT_EQ(row.sequence.LetterCode(), 0);
    EXPECT_TRUE(set.TypePresent(kProtein));
    EXPECT_TRUE(set.TypeShown(kProtein));
    EXPECT_FALSE(set.TypePresent(kRna));
}

TEST(SequenceSet, RowsKeepTheirAddressWhileTheSetGrows) {
    TSequenceSet set;
    set.FillRow(0, Sequence("a", kRna));
    const TSequenceGen* first = &set.Sequence(0);
    for (int i = 1; i < 100; ++i)
        set.FillRow(i, Sequence("x", kRna));
    EXPECT_EQ(&set.Sequence(0), first);
    EXPECT_EQ(set.Count(), 100);
}

TEST(SequenceSet, ResizeRemoveAndTypeFlags) {
    TSequenceSet set;
    set.FillRow(0, Sequence("a", kRna));
    set.FillRow(1, Sequence("b", kDna3to5));
    set.FillRow(2, Sequence("c", kProtein));
    set.Row(1).checked = true;
    set.Row(2).checked = true;
    EXPECT_EQ(set.CheckedCount(), 2);
    set.RemoveRow(1);
    set.RemoveRow(7);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Sequence(1).name, "c");
    EXPECT_TRUE(set.TypePresent(kDna3to5));
    set.RecountTypesPresent();
    EXPECT_FALSE(set.TypePresent(kDna3to5));
    EXPECT_TRUE(set.TypePresent(kRna));
    set.CheckAll(false);
    EXPECT_EQ(set.CheckedCount(), 0);
    set.Resize(4);
    EXPECT_EQ(set.Count(), 4);
    EXPECT_TRUE(set.Sequence(3).residues.empty());
    set.ClearTypeFlags();
    EXPECT_FALSE(set.TypePresent(kRna));
    EXPECT_FALSE(set.TypeShown(kProtein));
    EXPECT_FALSE(set.TypePresent(9));
    set.Resize(0);
    EXPECT_TRUE(set.Empty());
}

TEST(SequenceSet, FillingFromATemporaryTakesOverItsResidues) {
    TSequenceSet set;
    TSequenceGen plain = Sequence("a", kRna);
    set.FillRow(0, std::move(plain));
    EXPECT_EQ(set.Sequence(0).residues, "ACGU");
    EXPECT_EQ(set.Row(0).label, "a");
    EXPECT_TRUE(set.TypePresent(kRna));
    TSequenceGen edited = Sequence("b", kDna5to3);
    edited.residues = "ACGT";
    edited.edits.push_back({0, 1, ' '});
    set.FillRow(1, std::move(edited));
    EXPECT_EQ(set.Sequence(1).residues, "CGT"); // an edited source still gives its current residues
    EXPECT_EQ(set.Sequence(1).EditCount(), 1);
}
