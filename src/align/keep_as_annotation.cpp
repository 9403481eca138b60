/*
 * Turns the checked rows of an alignment into comparison records on the sequences whose names
 * match their labels. Each row is first matched by exact name, then by the name with blanks turned
 * to underscores. The first checked row's record sets the display options through the dialog, and
 * every later matched sequence copies those settled options.
 */
#include "align/keep_as_annotation.h"

namespace tavorix {
namespace {

// Only blanks are changed, so "pUC 19" becomes "pUC_19" and every other character stays as it is.
std::string AsAlignerLabel(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

// The exact name first; then the name as written for the aligner, whose
// labels cannot hold blanks, so that "pUC 19" aligned comes back to itself.
TSequenceGen* FindByName(TSequenceSet& sequences, const std::string& label) {
    for (int i = 0; i < sequences.Count(); ++i)
        if (sequences.Sequence(i).name == label) return &sequences.Sequence(i);
    for (int i = 0; i < sequences.Count(); ++i)
        if (AsAlignerLabel(sequences.Sequence(i).name) == label) return &sequences.Sequence(i);
    return nullptr;
}

} // namespace

int ConserverCommeAnnotation(TAlignment& alignment, TSequenceSet& sequences, ComparisonDisplay& dialogValues,
                             const AskComparisonDisplay& ask, std::vector<std::string>* keptNames) {
    // This is rebuilt before any row is read, because BuildComparison measures each row against
    // comparisonLine.
    alignment.RebuildComparisonLine();
    const std::vector<int> selection = alignment.Selection();
    int filled = 0;
    for (std::size_t k = 0; k < selection.size(); ++k) {
        const TAlignmentRow& row = alignment.rows[selection[k]];
        TSequenceGen* sequence = FindByName(sequences, row.label);
        if (sequence == nullptr) continue;
        sequence->BuildComparison(row.residues, alignment.comparisonLine);
        ++filled;
        if (keptNames) keptNames->push_back(sequence->name);
        // The test is on k, not on filled. When the first checked row has no sequence, ask is
        // never called, and later rows take dialogValues as the caller passed them in.
        if (k == 0) {
            dialogValues = ComparisonDisplay::From(sequence->comparison);
            // An empty ask converts to false, so batch callers take the cancel path: the record is
            // kept, and the values are reloaded from it.
            if (ask && ask(dialogValues))
                dialogValues.ApplyTo(sequence->comparison);
            else
                dialogValues = ComparisonDisplay::From(sequence->comparison);
        } else {
            dialogValues.ApplyTo(sequence->comparison);
        }
    }
    return filled;
}

} // namespace tavorix
