#pragma once
// The state of the alignment information window, without any widget: the
// choices of its panels, the comparison of the checked rows, the table and
// the text written from the template, and which of them a changed choice
// makes stale.
#include <string>
#include <vector>

#include "align/comparison_stats.h"
#include "align/comparison_table.h"

namespace tavorix {

class TAlignInformation {
public:
    // "Calcul des...", "...en", "Tenir compte des trous", "Correction" and
    // "Calculs par rapport à la longueur de la séquence".
    ComparisonOptions options;
    // The template's lines ("Modele_Memo_Align.txt").
    std::vector<std::string> templateLines;

    // Compares the checked rows and fills the table and the text. False,
    // computing nothing, with fewer than two checked rows. A zone too short
    // for the chosen length basis falls back to the whole reference row and
    // the choice becomes "totale".
    bool Compute(const TAlignment& alignment);
    // The correction changed: the table and the text (which names the
    // correction) are filled again from the same comparison.
    void Refill(const TAlignment& alignment);

    const ComparisonResult& Result() const { return result_; }
    const TableCells& Cells() const { return cells_; }
    const std::vector<std::string>& Text() const { return text_; }
    // "le tableau": the title, then each row's cells joined by tabs.
    std::vector<std::string> TableCopyLines() const { return ComparisonTableLines(cells_, options); }

private:
    ComparisonResult result_;
    TableCells cells_;
    std::vector<std::string> text_;
};

} // namespace tavorix
