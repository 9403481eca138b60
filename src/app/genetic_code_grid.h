#pragma once
// TCodeGenet's state without its widgets: the 16 x 4 grid of amino acids, the
// letters of the base buttons (U or T, C, A, G), the code variant, and codon
// building with the base buttons or a click on a cell. Texts are
// Windows-1252; the window paints this state and forwards clicks.
#include <array>
#include <string>

#include "core/sequence_type.h"

namespace tavorix {

// The grid's selected cells: an inclusive range of rows and of columns.
struct TGridSelection {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    bool operator==(const TGridSelection&) const = default;
};

class TGeneticCodeGrid {
public:
    static constexpr int kRows = 16;
    static constexpr int kColumns = 4;
    // Codon positions, for the base buttons.
    enum Position { kFirst = 0, kSecond = 1, kThird = 2 };

    TGeneticCodeGrid();

    // Row: 4 x (first base) + (third base); column: second base; bases in
    // the order U, C, A, G. Three-letter names or "Stop".
    const std::string& Cell(int row, int column) const { return cells_[row][column]; }
    char Letter(int base) const { return letters_[base]; }

    // "Traduire des" "ADN" (T for U) or "ARN".
    void SetDna(bool dna);
    bool Dna() const { return dna_; }
    // "Code": universal or mitochondrial; refills the cells that differ.
    void SetCode(GeneticCode code);
    GeneticCode Code() const { return code_; }

    // A click on a cell: its codon, its amino acid, the cell selected.
    void ClickCell(int row, int column);
    // A click on a base button. Buttons of the first and second positions
    // are numbered 0 to 3 (U, C, A, G); the sixteen third-position buttons
    // stand beside the rows, numbered like them (base = index modulo 4).
    void ClickBase(Position position, int index);

    // Three characters, "." where no base is chosen yet.
    const std::string& Codon() const { return codon_; }
    // The amino acid of a complete codon, "Stop", or "..." while incomplete.
    const std::string& AminoAcid() const { return aminoAcid_; }
    const TGridSelection& Selection() const { return selection_; }
    // The button shown chosen (blue) at a position, or -1.
    int ChosenButton(Position position) const { return chosen_[position]; }

private:
    void FillCells();
    void SelectFromCodon(int thirdButtonClicked);
    std::string CodonOfCell(int row, int column) const;

    std::array<std::array<std::string, kColumns>, kRows> cells_;
    std::array<char, 4> letters_ = {'U', 'C', 'A', 'G'};
    bool dna_ = false;
    GeneticCode code_ = GeneticCode::Universal;
    std::string codon_ = "...";
    std::string aminoAcid_ = "...";
    std::array<bool, 3> chosenSinceLastCodon_{};
    std::array<int, 3> chosen_ = {-1, -1, -1};
    TGridSelection selection_;
};

} // namespace tavorix
