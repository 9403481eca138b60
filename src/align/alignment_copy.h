#pragma once
// "Copier" of the alignment window: the rows laid out as the sequence
// window's copy lays out sequences, with the comparison line as an extra
// first row "Comparaison" when interleaved.
#include <string>
#include <vector>

#include "align/alignment.h"
#include "core/copy_layout.h"

namespace tavorix {

struct AlignmentCopyOptions {
    bool onlyChecked = true;     // "les séquences sélectionnées", else "toutes les séquences"
    bool comparisonMode = false; // "Mode comparaison": interleaved rows as the window shows them
    CopyLayoutOptions layout;    // portions in alignment columns; numberingLength is ignored
};

// The copied lines. Interleaved: "Comparaison" first, the only row numbered.
// Successive: each row under a header "> label ", residues as they stand.
std::vector<std::string> AlignmentCopyLines(const TAlignment& alignment, const AlignmentCopyOptions& options);

} // namespace tavorix
