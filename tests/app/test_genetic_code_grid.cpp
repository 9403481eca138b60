// The genetic code window's grid and codon building, without its widgets.
#include <gtest/gtest.h>

#include "app/genetic_code_grid.h"

using namespace tavorix;

using Grid = TGeneticCodeGrid;

TEST(GeneticCodeGrid, UniversalGridAsPrinted) {
    const Grid grid;
    // Rows: first base U, C, A, G, each with third base U, C, A, G.
    EXPECT_EQ(grid.Cell(0, 0), "Phe");
    EXPECT_EQ(grid.Cell(2, 0), "Leu");
    EXPECT_EQ(grid.Cell(2, 2), "Stop");
    EXPECT_EQ(grid.Cell(2, 3), "Stop"); // UGA
    EXPECT_EQ(grid.Cell(3, 3), "Trp");
    // The row is 4 × first base + third base, with bases numbered U, C, A, G from 0, and the
    // column is the second base. Row 10 is 4 × 2 + 2, first A and third A, and column 0 adds
    // second U.
    EXPECT_EQ(grid.Cell(10, 0), "Ile"); // AUA
    EXPECT_EQ(grid.Cell(11, 0), "Met");
    EXPECT_EQ(grid.Cell(10, 3), "Arg"); // AGA
    EXPECT_EQ(grid.Cell(11, 3), "Arg"); // AGG
    EXPECT_EQ(grid.Cell(15, 3), "Gly");
    int stops = 0;
    for (int row = 0; row < Grid::kRows; ++row)
        for (int column = 0; column < Grid::kColumns; ++column)
            stops += grid.Cell(row, column) == "Stop";
    // Exactly three cells are stops in the universal code.
    EXPECT_EQ(stops, 3);
}

TEST(GeneticCodeGrid, CodeSwitchChangesTheMitochondrialCellsAndBack) {
    Grid grid;
    // A cell click sets the whole codon at once.
    grid.ClickCell(2, 3);
    EXPECT_EQ(grid.Codon(), "UGA");
    EXPECT_EQ(grid.AminoAcid(), "Stop");
    // The code switch relabels the grid; the amino acid of the selection is read again below by
    // clicking the cell once more.
    grid.SetCode(GeneticCode::Mitochondrial);
    EXPECT_EQ(grid.Cell(2, 3), "Trp");
    EXPECT_EQ(grid.Cell(10, 3), "Stop");
    EXPECT_EQ(grid.Cell(11, 3), "Stop");
    EXPECT_EQ(grid.Cell(10, 0), "Met"); // AUA, as the translation reads it
    grid.ClickCell(2, 3);
    EXPECT_EQ(grid.AminoAcid(), "Trp");
    grid.SetCode(GeneticCode::Universal);
    EXPECT_EQ(grid.Cell(2, 3), "Stop");
    EXPECT_EQ(grid.Cell(10, 3), "Arg");
    EXPECT_EQ(grid.Cell(11, 3), "Arg");
    EXPECT_EQ(grid.Cell(10, 0), "Ile");
}

TEST(GeneticCodeGrid, CellClickSelectsItAndShowsItsCodon) {
    Grid grid;
    grid.SetDna(true);
    grid.ClickCell(13, 1); // G, C, C
    EXPECT_EQ(grid.Codon(), "GCC");
    EXPECT_EQ(grid.AminoAcid(), "Ala");
    // A cell click selects only that cell: rows 13 to 13, columns 1 to 1.
    EXPECT_EQ(grid.Selection(), (TGridSelection{13, 13, 1, 1}));
    grid.ClickCell(0, 0);
    EXPECT_EQ(grid.Codon(), "TTT");
}

TEST(GeneticCodeGrid, DnaCodonBuiltWithTheButtons) {
    Grid grid;
    grid.SetDna(true);
    EXPECT_EQ(grid.Letter(0), 'T');
    // With only the first base chosen, the selection covers that base's four rows and all four
    // columns. Unknown bases show as dots, and the amino acid shows as "..." until all three bases
    // are set.
    grid.ClickBase(Grid::kFirst, 0);
    EXPECT_EQ(grid.Codon(), "T..");
    EXPECT_EQ(grid.AminoAcid(), "...");
    EXPECT_EQ(grid.Selection(), (TGridSelection{0, 3, 0, 3}));
    grid.ClickBase(Grid::kSecond, 2);
    EXPECT_EQ(grid.Codon(), "TA.");
    EXPECT_EQ(grid.Selection(), (TGridSelection{0, 3, 2, 2}));
    // Third-base button 3 with first base U selects row 4 × 0 + 3 = 3.
    grid.ClickBase(Grid::kThird, 3);
    EXPECT_EQ(grid.Codon(), "TAG");
    EXPECT_EQ(grid.AminoAcid(), "Stop");
    EXPECT_EQ(grid.Selection(), (TGridSelection{3, 3, 2, 2}));
    EXPECT_EQ(grid.ChosenButton(Grid::kThird), 3);
    // The next click starts a new codon.
    grid.ClickBase(Grid::kSecond, 1);
    EXPECT_EQ(grid.Codon(), ".C.");
    EXPECT_EQ(grid.AminoAcid(), "...");
    // Starting over clears the first base, so the selection spans all 16 rows of column 1.
    EXPECT_EQ(grid.ChosenButton(Grid::kFirst), -1);
    EXPECT_EQ(grid.Selection(), (TGridSelection{0, 15, 1, 1}));
}

TEST(GeneticCodeGrid, ThirdBaseFirstSelectsTheRowBesideItsButton) {
    Grid grid;
    // Third-base buttons are indexed by row, 0 to 15, and give that row's third base, index mod 4;
    // button 14 thus gives A.
    grid.ClickBase(Grid::kThird, 14); // beside row 14: G block, third base A
    EXPECT_EQ(grid.Codon(), "..A");
    EXPECT_EQ(grid.AminoAcid(), "...");
    EXPECT_EQ(grid.Selection(), (TGridSelection{14, 14, 0, 3}));
    grid.ClickBase(Grid::kSecond, 0);
    EXPECT_EQ(grid.Codon(), ".UA");
    EXPECT_EQ(grid.Selection(), (TGridSelection{0, 15, 0, 0}));
    // Once the first base is A, the row becomes 4 × 2 + 2 = 10, whatever block the third-base
    // button stood beside.
    grid.ClickBase(Grid::kFirst, 2);
    EXPECT_EQ(grid.Codon(), "AUA");
    EXPECT_EQ(grid.AminoAcid(), "Ile");
    EXPECT_EQ(grid.Selection(), (TGridSelection{10, 10, 0, 0}));
}

TEST(GeneticCodeGrid, ChangingABaseBeforeTheCodonIsComplete) {
    Grid grid;
    grid.ClickBase(Grid::kFirst, 1);
    grid.ClickBase(Grid::kFirst, 3); // another first base replaces it
    EXPECT_EQ(grid.Codon(), "G..");
    EXPECT_EQ(grid.ChosenButton(Grid::kFirst), 3);
    grid.ClickBase(Grid::kSecond, 3);
    // Button 1 gives C, so the codon reads G, G, C.
    grid.ClickBase(Grid::kThird, 1);
    EXPECT_EQ(grid.Codon(), "GGC");
    EXPECT_EQ(grid.AminoAcid(), "Gly");
    // In mitochondrial code the same buttons read AGA as a stop.
    grid.SetCode(GeneticCode::Mitochondrial);
    grid.ClickBase(Grid::kFirst, 2);
    grid.ClickBase(Grid::kSecond, 3);
    // Button 10 lies in the A block and gives A, the same base as button 14 earlier.
    grid.ClickBase(Grid::kThird, 10);
    EXPECT_EQ(grid.Codon(), "AGA");
    EXPECT_EQ(grid.AminoAcid(), "Stop");
}

TEST(GeneticCodeGrid, SwitchingDnaAndRnaRelabelsTheUButtonsAndTheCodon) {
    Grid grid;
    grid.ClickCell(0, 0);
    EXPECT_EQ(grid.Codon(), "UUU");
    // Switching to DNA rewrites the current codon's U letters as T, and switching back restores
    // them.
    grid.SetDna(true);
    EXPECT_EQ(grid.Codon(), "TTT");
    EXPECT_EQ(grid.Letter(0), 'T');
    grid.SetDna(false);
    EXPECT_EQ(grid.Letter(0), 'U');
    EXPECT_EQ(grid.Codon(), "UUU");
}
