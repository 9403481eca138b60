#pragma once
// Where the rows of one sequence read their text. The strand, RNA and
// three-letter rows are views that convert residues as they are read, so a
// repaint of a 5 Mb sequence touches only its visible columns. The
// translation row reads the visible codons from the RNA row too; its layout
// (where the reading frames start and stop) is found once per change of the
// sequence or of its translation settings.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/sequence.h"
#include "seqwindow/codon_reader.h"
#include "seqwindow/visible_text.h"

namespace tavorix {

// Each row shows the sequence as one of the four types, in drawing order:
// its colour, end labels and menu item are those of the type.
using RowKind = SequenceType;
inline constexpr auto kRowKinds = kSequenceTypes;

class TRowSources {
public:
    // Forget everything (the sequence was replaced or moved).
    void Invalidate();

    // The current residues (stored residues with edits applied) as a row.
    const TRowText& Residues(const TSequenceGen& sequence);
    std::int64_t ResidueCount(const TSequenceGen& sequence) { return Residues(sequence).Length(); }

    // The full text of a row kind, as the sequence object would give it
    // (Strand5to3, Strand3to5, RnaString; for kind 3 the translation or the
    // protein in the letter code the sequence holds now). For a nucleic
    // sequence, kind 3 reads the sequence's translation mode and frame shift
    // and leaves in it the frame shift and first codon number the translation
    // ends with, as the translation itself does.
    const TRowText& Row(TSequenceGen& sequence, RowKind kind);

private:
    struct Key {
        const char* data = nullptr;
        std::size_t size = 0;
        std::optional<SequenceType> type;
        std::vector<TEdit> edits;
        bool operator==(const Key&) const = default;
    };
    struct TranslationKey {
        std::optional<TranslationModes> mode; // none until a translation was built
        int frameShift = -1;
        std::optional<GeneticCode> code;
        int letterCode = -1;
        bool circular = false, exporting = false;
        bool operator==(const TranslationKey&) const = default;
    };
    void Refresh(const TSequenceGen& sequence);
    std::string_view CurrentView(const TSequenceGen& sequence) const;
    const TRowText& Translation(TSequenceGen& sequence);

    Key key_;
    std::string edited_; // current residues when there are edits
    std::unique_ptr<TRowText> residues_;
    PerSequenceType<std::unique_ptr<TRowText>> rows_;
    PerSequenceType<std::string> materialized_; // rows whose conversion changes lengths
    // Each strand row built: the bytes it reads and how it converts them.
    struct TStrand {
        std::string_view bases;
        CharMap map = nullptr;
    };
    PerSequenceType<TStrand> strands_;
    std::unique_ptr<TCodonReader> rnaCodons_; // what the translation row reads
    TranslationKey translationKey_;
    std::string translation_; // the whole text, when it is written out
    int frameShiftAfter_ = 0;
    int firstCodonAfter_ = 0;
    std::unique_ptr<TRowText> translationRow_;
};

} // namespace tavorix
