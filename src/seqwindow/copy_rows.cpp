/*
 * Gathers what the sequence window's copy puts on the clipboard. PrepareSequenceCopy bounds the
 * dialog options and reads the portions into the layout. It then builds, for each taken sequence,
 * one row per shown kind in kSequenceTypes order, and in comparison mode marks later sequences
 * against the first. SequenceCopyText lays these out and joins the lines. Protein rows are read
 * through each sequence's letter-code setting, which is changed during the call and left at 0.
 */
#include "seqwindow/copy_rows.h"

#include <algorithm>
#include <cstdint>

#include "core/encoding.h"
#include "core/sequence_type.h"
#include "core/translation_text.h"
#include "seqwindow/visible_text.h"

namespace tavorix {
namespace {

// The protein kind falls through the switch to a translation made with the chosen letter code; the
// code ends at 0 whatever it held before.
std::string RowText(TSequenceGen& sequence, SequenceType kind, bool oneLetter) {
    switch (kind) {
    case SequenceType::Dna5to3:
        return sequence.Strand5to3();
    case SequenceType::Dna3to5:
        return sequence.Strand3to5();
    case SequenceType::Rna:
        return sequence.RnaString();
    case SequenceType::Protein:
        break;
    }
    sequence.SetLetterCode(oneLetter ? 1 : 0);
    std::string text = TranslationText(sequence);
    sequence.SetLetterCode(0);
    return text;
}

// Amino-acid positions become columns of the three-letter rows.
void PortionsToColumns(std::vector<TPortion>& portions) {
    std::int32_t offset = 1;
    for (TPortion& portion : portions) {
        portion.first = (portion.first - 1) * 3 + 1;
        portion.count *= 3;
        portion.offset = offset;
        offset += portion.count;
    }
}

std::optional<SequenceType> FirstShownKind(const PerSequenceType<bool>& showRow) {
    for (SequenceType kind : kSequenceTypes)
        if (showRow[kind]) return kind;
    return std::nullopt;
}

// Comparison mode: every later sequence's rows against the first one's, as on
// screen. Whole rows are marked, so that codons keep their frame.
void MarkAgainstFirst(std::vector<CopySequence>& sequences, const TCopyWindowState& window) {
    // Rows pair by index, which holds because every copied sequence gets the same shown kinds in
    // the same order. Three-letter protein rows are compared by triplet in the window's frame, the
    // rest character by character.
    if (!window.comparison || sequences.size() < 2) return;
    const std::vector<CopyRow>& reference = sequences.front().rows;
    for (std::size_t s = 1; s < sequences.size(); ++s)
        for (std::size_t r = 0; r < sequences[s].rows.size() && r < reference.size(); ++r) {
            CopyRow& row = sequences[s].rows[r];
            if (row.aminoAcidNumbers)
                MarkTriplets(reference[r].text, row.text, window.frameNumber, window.identityChar);
            else
                MarkSingle(reference[r].text, row.text, window.identityChar);
        }
}

} // namespace

std::optional<TSequenceCopy> PrepareSequenceCopy(TSequenceSet& set, const TCopyWindowState& window,
                                                 const TCopyOptions& chosen, UserMessages& messages) {
    const TCopyOptions options = Validated(chosen);
    const bool nucleicShown = std::ranges::any_of(
        kSequenceTypes, [&window](SequenceType kind) { return IsNucleic(kind) && window.showRow[kind]; });
    // One-letter protein rows are used only when no nucleic row is shown; otherwise proteins are
    // copied in three letters.
    const bool oneLetter = window.oneLetterChecked && !nucleicShown;
    TSequenceCopy copy;
    copy.layout.arrangement = options.interleaved ? CopyArrangement::Interleaved : CopyArrangement::Successive;
    copy.layout.numbering = options.numbered;
    copy.layout.lineWidth = options.charactersPerLine;
    copy.layout.groupSize = options.spacing;
    if (!options.whole) {
        // A failure shows its text as an error and stops before any row is built.
        const Outcome<PortionsReason> portions = ParsePortions(options.portions, copy.layout.portions);
        if (!portions.Ok()) {
            messages.Show(portions.text, MessageIcon::Error);
            return std::nullopt;
        }
        if (FirstShownKind(window.showRow) == SequenceType::Protein && !oneLetter)
            PortionsToColumns(copy.layout.portions);
    }
    std::int64_t longest = 0;
    for (int i = 0; i < set.Count(); ++i) {
        if (!options.allSequences && !set.Row(i).checked) continue;
        TSequenceGen& sequence = set.Sequence(i);
        const auto length = static_cast<std::int64_t>(sequence.CurrentLength());
        // Counted in characters: a 120-residue protein in three letters counts 360. The factor
        // follows the sequence's type, not the rows shown.
        longest = std::max(longest, sequence.Type() == SequenceType::Protein && !oneLetter ? 3 * length : length);
        CopySequence copied;
        copied.name = sequence.name;
        for (SequenceType kind : kSequenceTypes) {
            if (!window.showRow[kind]) continue;
            CopyRow row;
            row.text = RowText(sequence, kind, oneLetter);
            row.kindName = TypeLabel(kind);
            row.aminoAcidNumbers = kind == SequenceType::Protein && !oneLetter;
            copied.rows.push_back(std::move(row));
        }
        copy.sequences.push_back(std::move(copied));
    }
    if (copy.sequences.empty()) {
        // Nothing to copy: the clipboard keeps what it holds.
        messages.Show(Fr("Aucune séquence sélectionnée"), MessageIcon::Warning);
        return std::nullopt;
    }
    copy.layout.numberingLength = static_cast<int>(std::min<std::int64_t>(longest, INT32_MAX));
    MarkAgainstFirst(copy.sequences, window);
    return copy;
}

std::optional<std::string> SequenceCopyText(TSequenceSet& set, const TCopyWindowState& window,
                                            const TCopyOptions& options, UserMessages& messages,
                                            const std::string& lineEnd) {
    const std::optional<TSequenceCopy> copy = PrepareSequenceCopy(set, window, options, messages);
    if (!copy) return std::nullopt;
    return JoinCopyLines(CopyLayoutLines(copy->sequences, copy->layout), lineEnd);
}

} // namespace tavorix
