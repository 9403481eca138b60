/*
 * Holds the genetic code window's cells and codon state and updates them on each click. FillCells
 * always builds the cells from RNA letters, so SetDna only changes the shown letters and the
 * codon, while SetCode refills the cells. ClickCell sets a whole codon at once. ClickBase sets one
 * base at a time and translates once all three positions were chosen since the last codon.
 */
#include "app/genetic_code_grid.h"

#include <algorithm>

#include "core/alphabet.h"

namespace tavorix {
namespace {

constexpr char kRnaBases[] = "UCAG";
const std::string kOpen = "...";

// T and U share index 0, so DNA and RNA codons select the same rows and columns; "." gives -1.
int BaseIndexOf(char letter) {
    switch (letter) {
    case 'U':
    case 'T':
        return 0;
    case 'C':
        return 1;
    case 'A':
        return 2;
    case 'G':
        return 3;
    default:
        return -1;
    }
}

} // namespace

TGeneticCodeGrid::TGeneticCodeGrid() { FillCells(); }

void TGeneticCodeGrid::FillCells() {
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Row 5, column 2 gives first base C (5 / 4 = 1), second base A and third base C (5 %
            // 4 = 1), so the codon is "CAC".
            const std::string codon = {kRnaBases[row / 4], kRnaBases[column], kRnaBases[row % 4]};
            const std::string aminoAcid = TranslateCodon(codon, false, code_);
            cells_[row][column] = aminoAcid.empty() ? "Stop" : aminoAcid;
        }
}

void TGeneticCodeGrid::SetDna(bool dna) {
    dna_ = dna;
    letters_[0] = dna ? 'T' : 'U';
    // The codon being shown follows the new letters; "." places stay open.
    for (char& letter : codon_)
        if (letter == 'U' || letter == 'T') letter = letters_[0];
}

void TGeneticCodeGrid::SetCode(GeneticCode code) {
    code_ = code;
    FillCells();
}

std::string TGeneticCodeGrid::CodonOfCell(int row, int column) const {
    return {letters_[row / 4], letters_[column], letters_[row % 4]};
}

void TGeneticCodeGrid::ClickCell(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    codon_ = CodonOfCell(row, column);
    aminoAcid_ = cells_[row][column];
    selection_ = {row, row, column, column};
    // Clearing the chosen positions makes the next base click start a new codon from "...".
    chosenSinceLastCodon_ = {};
    chosen_ = {-1, -1, -1};
}

void TGeneticCodeGrid::ClickBase(Position position, int index) {
    const int buttons = position == kThird ? kRows : 4;
    if (index < 0 || index >= buttons) return;
    if (std::none_of(chosenSinceLastCodon_.begin(), chosenSinceLastCodon_.end(), [](bool set) { return set; })) {
        codon_ = kOpen;
        aminoAcid_ = kOpen;
        chosen_ = {-1, -1, -1};
    }
    chosen_[position] = index;
    const char letter = letters_[index % 4];
    if (codon_.size() != 3) {
        codon_ = kOpen;
        chosenSinceLastCodon_ = {};
    }
    codon_[position] = letter;
    bool othersChosen = true;
    // This is checked before the position is marked. A click therefore completes the codon only
    // when the two other positions were chosen since the last codon; choosing the same position
    // twice does not complete it.
    for (int other = kFirst; other <= kThird; ++other)
        if (other != position && !chosenSinceLastCodon_[other]) othersChosen = false;
    chosenSinceLastCodon_[position] = true;
    if (othersChosen) {
        // Example: first C, second A, then third button 5 (5 % 4 = 1, so C) gives "CAC". The
        // codon's letters follow dna_, which is why the translation is picked by dna_.
        const std::string aminoAcid = dna_ ? TranslateDna(codon_, false, code_) : TranslateRna(codon_, false, code_);
        aminoAcid_ = aminoAcid.empty() ? "Stop" : aminoAcid;
        chosenSinceLastCodon_ = {};
    } else {
        aminoAcid_ = kOpen;
    }
    SelectFromCodon(position == kThird ? index : -1);
}

void TGeneticCodeGrid::SelectFromCodon(int thirdButtonClicked) {
    const int first = BaseIndexOf(codon_[kFirst]);
    const int second = BaseIndexOf(codon_[kSecond]);
    const int third = BaseIndexOf(codon_[kThird]);
    // An open second base selects all four columns. A known first base selects its block of four
    // rows, or only the one row of a known third base.
    selection_.firstColumn = second >= 0 ? second : 0;
    selection_.lastColumn = second >= 0 ? second : kColumns - 1;
    if (first >= 0) {
        selection_.firstRow = third >= 0 ? 4 * first + third : 4 * first;
        selection_.lastRow = third >= 0 ? 4 * first + third : 4 * first + 3;
    } else if (thirdButtonClicked >= 0 && third >= 0) {
        selection_.firstRow = selection_.lastRow = thirdButtonClicked;
    } else {
        selection_.firstRow = 0;
        selection_.lastRow = kRows - 1;
    }
}

} // namespace tavorix
