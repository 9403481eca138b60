/*
 * Checks how a molecule keeps pointers to sequence rows and how the molecule list follows those
 * rows as they change. A TRefMoleculePDB holds slots pointing at rows: forgetting a row empties
 * its slot, and a later HasComparisons call squeezes the empty slots out.
 * TListeMoleculesPDB::RebuildExportList checks each molecule against the current TSequenceSet. It
 * drops rows that are gone or now carry another file, drops molecules left with no row, and picks
 * the current molecule. OpenPdbFile turns each chain of an entry into a row and the entry into one
 * molecule, and the hetero helpers map a list index to hide and style settings.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "structure/molecule_list.h"
#include "structure/open_pdb.h"
#include "structure/rsm_export.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

TEST(RefMoleculePDB, SlotsFollowTheRows) {
    TSequenceGen a, b, c;
    TRefMoleculePDB molecule;
    EXPECT_EQ(molecule.heteroColour, 0xFF800080u);
    EXPECT_EQ(molecule.waterColour, 0xFFFFFFFFu);
    EXPECT_TRUE(molecule.hideWater);
    EXPECT_FALSE(molecule.hideHetero);
    EXPECT_EQ(molecule.heteroStyle, HeteroStyle::Spheres);

    molecule.AddSequence(&a);
    // A null pointer is not stored: these four adds leave three slots.
    molecule.AddSequence(nullptr);
    molecule.AddSequence(&b);
    molecule.AddSequence(&c);
    EXPECT_EQ(molecule.SequenceCount(), 3);
    // Forgetting clears the slot in place, so the count stays 3 and slot 1 reads null; a second
    // forget of the same row finds nothing and returns false.
    EXPECT_TRUE(molecule.ForgetSequence(&b));
    EXPECT_FALSE(molecule.ForgetSequence(&b));
    EXPECT_EQ(molecule.SequenceCount(), 3);
    EXPECT_EQ(molecule.Sequence(1), nullptr);

    EXPECT_FALSE(molecule.HasComparisons()); // compacts
    ASSERT_EQ(molecule.SequenceCount(), 2);
    EXPECT_EQ(molecule.Sequence(0), &a);
    EXPECT_EQ(molecule.Sequence(1), &c);
    // One run in any class of any slot is enough for HasComparisons to report true.
    c.comparison.runs[ComparisonClass::Related] = {{1, 4}};
    EXPECT_TRUE(molecule.HasComparisons());
    molecule.Clear();
    EXPECT_EQ(molecule.SequenceCount(), 0);
}

// Both slash and backslash count as separators, so Unix and Windows paths both give the bare file
// name.
TEST(RefMoleculePDB, FileNamePartIsTheCaptionOfItsMenuItem) {
    TRefMoleculePDB molecule;
    molecule.pdbFile = "/home/eleve/pdb/2hhb.pdb";
    EXPECT_EQ(molecule.FileNamePart(), "2hhb.pdb");
    molecule.pdbFile = "C:\\pdb\\1abc.pdb";
    EXPECT_EQ(molecule.FileNamePart(), "1abc.pdb");
}

class MoleculeListTest : public testing::Test {
protected:
    // Two molecules of two rows each, read into one set.
    void SetUp() override {
        // Rows 0-1 belong to m0.pdb and rows 2-3 to m1.pdb; each row carries its molecule's file
        // name, which the list compares later to tell whether a row still belongs to the molecule.
        rows_.Resize(4);
        for (int m = 0; m < 2; ++m) {
            TRefMoleculePDB molecule;
            molecule.pdbFile = "m" + std::to_string(m) + ".pdb";
            rows_.Sequence(2 * m).pdbFile = rows_.Sequence(2 * m + 1).pdbFile = molecule.pdbFile;
            molecule.AddSequence(&rows_.Sequence(2 * m));
            molecule.AddSequence(&rows_.Sequence(2 * m + 1));
            molecules_.Add(std::move(molecule));
        }
    }
    TSequenceSet rows_;
    TListeMoleculesPDB molecules_;
};

TEST_F(MoleculeListTest, ExportListHoldsTheMoleculesWithComparisons) {
    // With no run in any row nothing is exportable and no molecule is current, yet both molecules
    // stay in the list.
    EXPECT_TRUE(molecules_.RebuildExportList(rows_).empty());
    EXPECT_EQ(molecules_.Current(), nullptr);
    EXPECT_EQ(molecules_.Count(), 2);

    rows_.Sequence(3).comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    auto exportable = molecules_.RebuildExportList(rows_);
    ASSERT_EQ(exportable.size(), 1u);
    EXPECT_EQ(exportable[0]->pdbFile, "m1.pdb");
    // After each rebuild the current molecule is the first exportable one: m1 here, m0 once it too
    // has a run.
    EXPECT_EQ(molecules_.Current(), exportable[0]);

    // The first molecule, not compared so far, is still there to compare later.
    rows_.Sequence(0).comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    exportable = molecules_.RebuildExportList(rows_);
    ASSERT_EQ(exportable.size(), 2u);
    EXPECT_EQ(molecules_.Current()->pdbFile, "m0.pdb");
    molecules_.SetCurrent(exportable[1]);
    EXPECT_EQ(molecules_.Current()->pdbFile, "m1.pdb");
    TRefMoleculePDB stranger;
    // A pointer to a molecule outside the list is ignored, and the current one stays.
    molecules_.SetCurrent(&stranger);
    EXPECT_EQ(molecules_.Current()->pdbFile, "m1.pdb");
}

TEST_F(MoleculeListTest, MoleculesWhoseRowsAllWentAwayAreDropped) {
    // Both rows of m0 are forgotten, so the rebuild drops m0 for having no rows left.
    molecules_.ForgetSequence(&rows_.Sequence(0));
    molecules_.ForgetSequence(&rows_.Sequence(1));
    rows_.Sequence(2).comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    molecules_.RebuildExportList(rows_);
    ASSERT_EQ(molecules_.Count(), 1);
    EXPECT_EQ(molecules_.At(0).pdbFile, "m1.pdb");

    // ForgetRows forgets every row of the set, so the next rebuild leaves the list empty.
    molecules_.ForgetRows(rows_);
    EXPECT_TRUE(molecules_.RebuildExportList(rows_).empty());
    EXPECT_TRUE(molecules_.Empty());
}

TEST_F(MoleculeListTest, RowsReleasedWithoutNoticeAreForgotten) {
    rows_.Sequence(0).comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    rows_.Sequence(2).comparison.runs[ComparisonClass::Identical] = {{1, 2}};
    // The higher index goes first so that index 2 still names m1's remaining row when it is
    // removed.
    rows_.RemoveRow(3);
    rows_.RemoveRow(2);
    // The rebuild finds m1's rows gone without any ForgetSequence call and drops m1, while m0
    // keeps its two rows.
    ASSERT_EQ(molecules_.RebuildExportList(rows_).size(), 1u);
    EXPECT_EQ(molecules_.Count(), 1);
    EXPECT_EQ(molecules_.At(0).SequenceCount(), 2);

    // A row that now holds another file's sequence is not the molecule's any more.
    rows_.Sequence(1).pdbFile = "other.pdb";
    molecules_.RebuildExportList(rows_);
    EXPECT_EQ(molecules_.At(0).SequenceCount(), 1);

    // An empty set leaves no row for any molecule, so the rebuild empties the list.
    const TSequenceSet closed;
    EXPECT_TRUE(molecules_.RebuildExportList(closed).empty());
    EXPECT_TRUE(molecules_.Empty());
}

// Chain A holds residues numbered 5 and 6 and chain B one residue numbered 1, with CA atoms only.
std::string TwoChainEntry(const test::TempDir& dir) {
    const auto path = dir / "deux.pdb";
    test::WriteFile(path, "HEADER    TEST\n"
                          "ATOM      1  CA  MET A   5       1.000   2.000   3.000\n"
                          "ATOM      2  CA  ALA A   6       1.000   2.000   3.000\n"
                          "ATOM      3  CA  GLY B   1       1.000   2.000   3.000\n");
    return path.string();
}

TEST(OpenPdbFile, ChainsBecomeRowsAndTheEntryAMolecule) {
    test::TempDir dir;
    const std::string path = TwoChainEntry(dir);
    TSequenceSet rows;
    rows.Resize(1);
    TListeMoleculesPDB molecules;

    // true appends after the one row already there, so the chains land in rows 1 and 2.
    PdbOpenResult opened = OpenPdbFile(path, true, rows, molecules);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.chainCount, 2);
    EXPECT_EQ(opened.panelText, Fr("Fichier PDB : ") + path);
    ASSERT_EQ(rows.Count(), 3);
    // The label joins the file stem and the chain id.
    EXPECT_EQ(rows.Row(1).label, "deux_A");
    EXPECT_EQ(rows.Sequence(1).residues, "MA");
    // The offset is the first residue number less one: 5 - 1 = 4.
    EXPECT_EQ(rows.Sequence(1).residueOffset, 4);
    EXPECT_EQ(rows.Sequence(2).chainId, "B");
    EXPECT_TRUE(rows.TypePresent(SequenceType::Protein));
    ASSERT_EQ(molecules.Count(), 1);
    EXPECT_EQ(molecules.At(0).pdbFile, path);
    EXPECT_EQ(molecules.At(0).Sequence(0), &rows.Sequence(1));
    EXPECT_EQ(molecules.At(0).Sequence(1), &rows.Sequence(2));

    // Opening again in place of the rows starts a new list.
    opened = OpenPdbFile(path, false, rows, molecules);
    // false replaces the rows, leaving just the two chains.
    EXPECT_EQ(rows.Count(), 2);
    ASSERT_EQ(molecules.Count(), 1);
    EXPECT_EQ(molecules.At(0).Sequence(0), &rows.Sequence(0));
    // Residue numbers read from the entry travel with the molecule.
    EXPECT_EQ(molecules.At(0).Numbering(0)(2), 6);
}

TEST(OpenPdbFile, EntryWithoutChainOrUnreadableChangesNothing) {
    test::TempDir dir;
    // A lone HETATM gives no chain, so the file reads without error but adds nothing.
    test::WriteFile(dir / "vide.pdb", "HEADER    NOTHING\nHETATM    1 FE   HEM A   1\n");
    TSequenceSet rows;
    rows.Resize(2);
    TListeMoleculesPDB molecules;
    TRefMoleculePDB kept;
    kept.AddSequence(&rows.Sequence(0));
    molecules.Add(std::move(kept));

    PdbOpenResult opened = OpenPdbFile((dir / "vide.pdb").string(), false, rows, molecules);
    EXPECT_TRUE(opened.Ok());
    EXPECT_EQ(opened.chainCount, 0);
    EXPECT_TRUE(opened.panelText.empty());
    // A missing file is an error; neither call changed the rows or the one molecule already
    // listed.
    opened = OpenPdbFile((dir / "absent.pdb").string(), false, rows, molecules);
    EXPECT_FALSE(opened.Ok());
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(molecules.Count(), 1);
}

struct HeteroCase {
    int index;
    bool hide;
    HeteroStyle style;
};

class HeteroChoice : public testing::TestWithParam<HeteroCase> {};

// Each index is applied to a molecule preset to Wireframe and then read back, so index and
// settings must convert both ways.
TEST_P(HeteroChoice, ListEntryAndMoleculeAgree) {
    TRefMoleculePDB molecule;
    molecule.heteroStyle = HeteroStyle::Wireframe;
    ApplyHeteroChoice(molecule, GetParam().index);
    EXPECT_EQ(molecule.hideHetero, GetParam().hide);
    EXPECT_EQ(molecule.heteroStyle, GetParam().style);
    EXPECT_EQ(HeteroChoiceIndex(molecule), GetParam().index);
}

// Index 3 only hides: the Wireframe preset survives, and HeteroChoiceIndex still returns 3.
INSTANTIATE_TEST_SUITE_P(Entries, HeteroChoice,
                         testing::Values(HeteroCase{0, false, HeteroStyle::Spheres},
                                         HeteroCase{1, false, HeteroStyle::BallAndStick},
                                         HeteroCase{2, false, HeteroStyle::Wireframe},
                                         HeteroCase{3, true, HeteroStyle::Wireframe})); // style kept

// The words come in index order, 0 to 3, matching the cases above.
TEST(HeteroChoice, WordsOfTheList) {
    EXPECT_EQ(HeteroChoiceWords(),
              (std::vector<std::string>{Fr("sphères"), Fr("boules et bâtonnets"), Fr("fil de fer"), Fr("masquer")}));
}

} // namespace
} // namespace tavorix
