/*
 * Builds the alignment window's copy lines: each row becomes a one-part CopySequence, and the
 * shared copy layout lays them out.
 */
#include "align/alignment_copy.h"

namespace tavorix {

std::vector<std::string> AlignmentCopyLines(const TAlignment& alignment, const AlignmentCopyOptions& options) {
    const bool interleaved = options.layout.arrangement == CopyArrangement::Interleaved;
    std::vector<CopySequence> sequences;
    // Interleaved copies put the comparison line first, under the name "Comparaison".
    if (interleaved) sequences.push_back({"Comparaison", {{alignment.comparisonLine, "", false}}});
    for (int i = 0; i < alignment.RowCount(); ++i) {
        const TAlignmentRow& row = alignment.rows[i];
        if (options.onlyChecked && !row.checked) continue;
        const bool asShown = interleaved && options.comparisonMode;
        sequences.push_back({row.label, {{asShown ? alignment.DisplayText(i) : row.residues, "", false}}});
    }
    // Only the comparison row left means no row was copied, so nothing is answered.
    if (interleaved && sequences.size() == 1) return {};
    CopyLayoutOptions layout = options.layout;
    layout.numberingLength = -1; // the longest text
    return CopyLayoutLines(sequences, layout);
}

} // namespace tavorix
