/*
 * Gives each row of a sequence its text, caching what it builds against a key of the residues and
 * of the translation settings. Refresh runs at the start of every residue and row request and
 * drops all cached rows once the residues' buffer, size, type or edits differ from the key. Strand
 * and RNA rows are per-character views over the current residues through a base map when that map
 * keeps every residue, and full strings from the sequence otherwise; each strand row records in
 * strands_ the bytes and map it reads. The translation row reads codons from the RNA row's record
 * and writes back into the sequence the frame shift and first codon number it ends with.
 */
#include "seqwindow/row_sources.h"

#include <algorithm>

#include "core/alphabet.h"
#include "core/sequence_type.h"
#include "core/translation_text.h"
#include "seqwindow/translation_rows.h"

namespace tavorix {
namespace {

char Same(char c) { return c; }
// Only T and t change, to U and u; every other character passes as it is, so this map never
// shortens a row.
char ToRna(char c) { return c == 'T' ? 'U' : c == 't' ? 'u' : c; }
char ToDna(char c) { return c == 'U' ? 'T' : c == 'u' ? 't' : c; }
char Complemented(char c) { return ComplementBase(c); }
char ComplementedRna(char c) { return ToRna(ComplementBase(c)); }
// U is taken as T before complementing, so an RNA residue complements as its DNA base does.
char DnaComplemented(char c) { return ComplementBase(ToDna(c)); }

// A row that converts each character of its source as it is read.
class TMappedRowText : public TRowText {
public:
    TMappedRowText(const TRowText& source, CharMap map) : source_(source), map_(map) {}
    std::int64_t Length() const override { return source_.Length(); }
    // One character is converted per call, so a repaint converts only the columns it draws; the
    // source is held by reference and must outlive this row.
    char At(std::int64_t index) const override { return map_(source_.At(index)); }

private:
    const TRowText& source_;
    CharMap map_;
};

// A protein in three-letter names, three columns per residue.
class TThreeLetterRowText : public TRowText {
public:
    explicit TThreeLetterRowText(const TRowText& source) : source_(source) {}
    std::int64_t Length() const override { return source_.Length() * 3; }
    // Residue index / 3 gives the name and index % 3 the letter in it: column 7 is the second
    // letter of the third residue's name. Every name must have exactly three letters, which Row
    // checks before choosing this view.
    char At(std::int64_t index) const override { return ThreeLetterName(source_.At(index / 3))[index % 3]; }

private:
    const TRowText& source_;
};

// The conversion from current residues to a strand row, by sequence type.
CharMap StrandMap(SequenceType type, RowKind kind) {
    switch (kind) {
    case RowKind::Dna5to3:
        // Row handles a protein sequence before asking for a map, so the last choice of each case
        // serves an RNA sequence or, for the RNA row, a DNA 3'-5' one.
        return type == SequenceType::Dna5to3 ? Same : type == SequenceType::Dna3to5 ? Complemented : ToDna;
    case RowKind::Dna3to5:
        return type == SequenceType::Dna3to5 ? Same : type == SequenceType::Dna5to3 ? Complemented : DnaComplemented;
    default:
        return type == SequenceType::Rna ? Same : type == SequenceType::Dna5to3 ? ToRna : ComplementedRna;
    }
}

// Complements leave out what has no complement, which shortens the row: a
// one-to-one view is then not the row, and the row is built once instead.
bool MapsEveryCharacter(std::string_view residues, CharMap map) {
    // These three maps return every character they do not change as it is, so they can drop no
    // residue and the scan below is skipped.
    if (map == Same || map == ToRna || map == ToDna) return true;
    // Which of the 256 byte values the map keeps, then one pass over the text.
    bool kept[256];
    // A character the map turns into '\0' is dropped from the row; tabulating the 256 byte values
    // once makes each residue a table lookup rather than a map call.
    for (int c = 0; c < 256; ++c)
        kept[c] = map(static_cast<char>(c)) != '\0';
    return std::all_of(residues.begin(), residues.end(),
                       [&kept](char c) { return kept[static_cast<unsigned char>(c)]; });
}

bool EveryResidueHasAName(std::string_view residues) {
    bool named[256];
    // A residue qualifies only when its name has exactly three characters, which
    // TThreeLetterRowText needs to read name[index % 3].
    for (int c = 0; c < 256; ++c)
        named[c] = ThreeLetterName(static_cast<char>(c)).size() == 3;
    return std::all_of(residues.begin(), residues.end(),
                       [&named](char c) { return named[static_cast<unsigned char>(c)]; });
}

std::string StrandString(const TSequenceGen& sequence, RowKind kind) {
    switch (kind) {
    case RowKind::Dna5to3:
        return sequence.Strand5to3();
    case RowKind::Dna3to5:
        return sequence.Strand3to5();
    default:
        return sequence.RnaString();
    }
}

} // namespace

void TRowSources::Invalidate() {
    // Cleared keys never match a request: Refresh also checks residues_, and a default
    // TranslationKey has no mode while a wanted one always has.
    key_ = Key{};
    translationKey_ = TranslationKey{};
    residues_.reset();
    translationRow_.reset();
    for (auto& row : rows_)
        row.reset();
}

void TRowSources::Refresh(const TSequenceGen& sequence) {
    // The key compares the residue buffer's address and size, so a string that was replaced or
    // reallocated counts as changed; type and edits compare by value.
    if (residues_ && key_.data == sequence.residues.data() && key_.size == sequence.residues.size() &&
        key_.type == sequence.Type() && key_.edits == sequence.edits)
        return;
    Invalidate();
    key_ = {sequence.residues.data(), sequence.residues.size(), sequence.Type(), sequence.edits};
    // Without edits the row reads the stored residues; with edits the current residues are built
    // once and kept in edited_ for the row to read.
    if (sequence.edits.empty()) {
        edited_.clear();
        residues_ = std::make_unique<TStringRowText>(sequence.residues);
    } else {
        edited_ = sequence.CurrentResidues();
        residues_ = std::make_unique<TStringRowText>(edited_);
    }
}

std::string_view TRowSources::CurrentView(const TSequenceGen& sequence) const {
    // Matches the row only after Refresh for the same sequence, since edited_ holds the edits
    // applied at the last refresh.
    return sequence.edits.empty() ? std::string_view(sequence.residues) : std::string_view(edited_);
}

const TRowText& TRowSources::Residues(const TSequenceGen& sequence) {
    Refresh(sequence);
    return *residues_;
}

const TRowText& TRowSources::Row(TSequenceGen& sequence, RowKind kind) {
    Refresh(sequence);
    const SequenceType type = sequence.Type();
    // A nucleic sequence's protein row is its translation; only a protein's own residues take the
    // paths below.
    if (kind == RowKind::Protein && type != SequenceType::Protein) return Translation(sequence);
    // The one-letter display is read anew each time: the window sets it before asking.
    const RowKind slot = kind;
    if (kind == RowKind::Protein) {
        // Letter code 1 shows the residues themselves and touches no cache, so a later switch to
        // three letters still builds its row.
        if (sequence.LetterCode() == 1) return *residues_;
        if (!rows_[slot]) {
            // The view needs every residue to have a three-letter name; otherwise OneToThree
            // builds the whole text once.
            if (EveryResidueHasAName(CurrentView(sequence))) {
                rows_[slot] = std::make_unique<TThreeLetterRowText>(*residues_);
            } else {
                materialized_[slot] = OneToThree(sequence.CurrentResidues());
                rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
            }
        }
        return *rows_[slot];
    }
    if (!rows_[slot]) {
        // A protein has no strands: its strand and RNA rows read an empty string, recorded in
        // strands_ like any other.
        if (type == SequenceType::Protein) {
            materialized_[slot].clear();
            rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
            strands_[slot] = {materialized_[slot], Same};
        } else if (const CharMap map = StrandMap(type, kind); MapsEveryCharacter(CurrentView(sequence), map)) {
            rows_[slot] = std::make_unique<TMappedRowText>(*residues_, map);
            // The record pairs the current residues with the map, so a codon reader converts
            // exactly as the view does.
            strands_[slot] = {CurrentView(sequence), map};
        } else {
            materialized_[slot] = StrandString(sequence, kind);
            rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
            strands_[slot] = {materialized_[slot], Same};
        }
    }
    return *rows_[slot];
}

const TRowText& TRowSources::Translation(TSequenceGen& sequence) {
    // The key holds every setting the layout depends on; frame shift and letter code are read
    // before the build below changes them in the sequence.
    const TranslationKey wanted{sequence.TranslationMode(), sequence.FrameShift(), sequence.geneticCode,
                                sequence.LetterCode(),      sequence.circular,     sequence.exportFlag};
    if (translationRow_ && wanted == translationKey_) {
        // A cached layout still leaves in the sequence the frame shift and first codon number its
        // build ended with.
        sequence.SetFrameShift(frameShiftAfter_);
        sequence.SetFirstCodonNumber(firstCodonAfter_);
        return *translationRow_;
    }
    translationRow_.reset();
    const TranslationModes mode = sequence.TranslationMode();
    if (sequence.exportFlag) {
        // Written text leaves the aligning blanks out: only the whole text has it.
        translation_ = TranslationText(sequence);
        translationRow_ = std::make_unique<TStringRowText>(translation_);
    } else {
        // What TranslationText does on screen, without building the text.
        (void)Row(sequence, RowKind::Rna);
        const TStrand& rna = strands_[RowKind::Rna];
        rnaCodons_ = std::make_unique<TCodonReader>(rna.bases, rna.map, sequence.geneticCode);
        sequence.SetLetterCode(0);
        if (IsFramedMode(mode)) {
            // A negative frame shift reads as 0; the first codon number counts the whole codons
            // skipped, so a shift of 7 starts numbering at 3.
            const std::int64_t shift = std::max(sequence.FrameShift(), 0);
            sequence.SetFirstCodonNumber(static_cast<int>(shift / 3 + 1));
            translationRow_ =
                std::make_unique<TFramedTranslationRowText>(*rnaCodons_, shift, mode == TranslationModes::ToEnd);
        } else {
            const bool successive = mode == TranslationModes::SuccessiveOrfs;
            auto orfs = std::make_unique<TOrfTranslationRowText>(*rnaCodons_, successive, sequence.circular);
            // A FirstStart below 0 counts as 0, giving frame shift 0 and first codon 1. A first
            // start at 10 gives frame shift 10 and first codon 4, or first codon 0 in successive
            // mode.
            const std::int64_t firstStart = std::max<std::int64_t>(orfs->FirstStart(), 0);
            sequence.SetFrameShift(static_cast<int>(firstStart));
            sequence.SetFirstCodonNumber(orfs->FirstStart() >= 0 && successive ? 0
                                                                               : static_cast<int>(firstStart / 3 + 1));
            translationRow_ = std::move(orfs);
        }
    }
    // Stored for the cache hit above, which writes these same values back into the sequence.
    frameShiftAfter_ = sequence.FrameShift();
    firstCodonAfter_ = sequence.FirstCodonNumber();
    translationKey_ = wanted;
    return *translationRow_;
}

} // namespace tavorix
