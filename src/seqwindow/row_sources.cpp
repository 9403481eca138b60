#include "seqwindow/row_sources.h"

#include <algorithm>

#include "core/alphabet.h"
#include "core/sequence_type.h"
#include "core/translation_text.h"

namespace tavorix {
namespace {

using CharMap = char (*)(char);

char Same(char c) { return c; }
char ToRna(char c) { return c == 'T' ? 'U' : c == 't' ? 'u' : c; }
char ToDna(char c) { return c == 'U' ? 'T' : c == 'u' ? 't' : c; }
char Complemented(char c) { return ComplementBase(c); }
char ComplementedRna(char c) { return ToRna(ComplementBase(c)); }
char DnaComplemented(char c) { return ComplementBase(ToDna(c)); }

// A row that converts each character of its source as it is read.
class TMappedRowText : public TRowText {
public:
    TMappedRowText(const TRowText& source, CharMap map) : source_(source), map_(map) {}
    std::int64_t Length() const override { return source_.Length(); }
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
    char At(std::int64_t index) const override { return ThreeLetterName(source_.At(index / 3))[index % 3]; }

private:
    const TRowText& source_;
};

// The translation in modes 0 (to the first stop) and 2 (to the end, stops as
// blanks), read codon by codon: frame changes and scrolling then cost only the
// visible codons. Modes 1 and 3 depend on every start codon before the view
// and are built whole.
class TFramedTranslationRowText : public TRowText {
public:
    TFramedTranslationRowText(const TRowText& rna, std::int64_t frameShift, bool toEnd, int code)
        : rna_(rna), shift_(frameShift), code_(code) {
        const std::int64_t codons = std::max<std::int64_t>(0, (rna.Length() - shift_) / 3);
        std::int64_t shown = codons;
        if (!toEnd) {
            shown = 0;
            while (shown < codons && !Codon(shown).empty())
                ++shown;
        }
        length_ = shift_ + 3 * shown;
    }
    std::int64_t Length() const override { return length_; }
    char At(std::int64_t index) const override {
        if (index < shift_) return ' ';
        const std::string& name = Codon((index - shift_) / 3);
        return name.empty() ? ' ' : name[static_cast<std::size_t>((index - shift_) % 3)];
    }

private:
    // The three-letter name of codon k (empty for a stop or an unreadable
    // codon); the last one asked is kept, since a row reads it three times.
    const std::string& Codon(std::int64_t k) const {
        if (k != lastCodon_) {
            const std::int64_t first = shift_ + 3 * k;
            const char codon[3] = {rna_.At(first), rna_.At(first + 1), rna_.At(first + 2)};
            lastName_ = TranslateCodon(std::string_view(codon, 3), false, code_);
            lastCodon_ = k;
        }
        return lastName_;
    }

    const TRowText& rna_;
    std::int64_t shift_;
    int code_;
    std::int64_t length_ = 0;
    mutable std::int64_t lastCodon_ = -1;
    mutable std::string lastName_;
};

// True when the RNA holds nothing but blanks from the frame shift on.
bool OnlyBlanksFrom(const TRowText& rna, std::int64_t first) {
    for (std::int64_t i = first; i < rna.Length(); ++i)
        if (rna.At(i) != ' ') return false;
    return true;
}

// The conversion from current residues to a strand row, by sequence type.
CharMap StrandMap(SequenceType type, RowKind kind) {
    switch (kind) {
    case RowKind::Dna5to3:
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
    if (map == Same || map == ToRna || map == ToDna) return true;
    // Which of the 256 byte values the map keeps, then one pass over the text.
    bool kept[256];
    for (int c = 0; c < 256; ++c)
        kept[c] = map(static_cast<char>(c)) != '\0';
    return std::all_of(residues.begin(), residues.end(),
                       [&kept](char c) { return kept[static_cast<unsigned char>(c)]; });
}

bool EveryResidueHasAName(std::string_view residues) {
    bool named[256];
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
    key_ = Key{};
    translationKey_ = TranslationKey{};
    residues_.reset();
    translationRow_.reset();
    for (auto& row : rows_)
        row.reset();
}

void TRowSources::Refresh(const TSequenceGen& sequence) {
    if (residues_ && key_.data == sequence.residues.data() && key_.size == sequence.residues.size() &&
        key_.type == sequence.Type() && key_.edits == sequence.edits)
        return;
    Invalidate();
    key_ = {sequence.residues.data(), sequence.residues.size(), sequence.Type(), sequence.edits};
    if (sequence.edits.empty()) {
        edited_.clear();
        residues_ = std::make_unique<TStringRowText>(sequence.residues);
    } else {
        edited_ = sequence.CurrentResidues();
        residues_ = std::make_unique<TStringRowText>(edited_);
    }
}

std::string_view TRowSources::CurrentView(const TSequenceGen& sequence) const {
    return sequence.edits.empty() ? std::string_view(sequence.residues) : std::string_view(edited_);
}

const TRowText& TRowSources::Residues(const TSequenceGen& sequence) {
    Refresh(sequence);
    return *residues_;
}

const TRowText& TRowSources::Row(TSequenceGen& sequence, RowKind kind) {
    Refresh(sequence);
    const SequenceType type = sequence.Type();
    if (kind == RowKind::Protein && type != SequenceType::Protein) return Translation(sequence);
    // The one-letter display is read anew each time: the window sets it before asking.
    const RowKind slot = kind;
    if (kind == RowKind::Protein) {
        if (sequence.LetterCode() == 1) return *residues_;
        if (!rows_[slot]) {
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
        if (type == SequenceType::Protein) {
            materialized_[slot].clear();
            rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
        } else if (const CharMap map = StrandMap(type, kind); MapsEveryCharacter(CurrentView(sequence), map)) {
            rows_[slot] = std::make_unique<TMappedRowText>(*residues_, map);
        } else {
            materialized_[slot] = StrandString(sequence, kind);
            rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
        }
    }
    return *rows_[slot];
}

const TRowText& TRowSources::Translation(TSequenceGen& sequence) {
    const TranslationKey wanted{sequence.TranslationMode(), sequence.FrameShift(), sequence.geneticCode,
                                sequence.LetterCode(), sequence.circular};
    if (translationRow_ && wanted == translationKey_) {
        sequence.SetFrameShift(frameShiftAfter_);
        sequence.SetFirstCodonNumber(firstCodonAfter_);
        return *translationRow_;
    }
    const int mode = sequence.TranslationMode();
    if (mode == kToFirstStop || mode == kToEnd) {
        // What TranslationText does in these modes, without building the text.
        const TRowText& rna = Row(sequence, RowKind::Rna);
        const std::int64_t shift = std::max(sequence.FrameShift(), 0);
        sequence.SetLetterCode(0);
        sequence.SetFirstCodonNumber(static_cast<int>(shift / 3 + 1));
        translation_.clear();
        if (OnlyBlanksFrom(rna, shift))
            translationRow_ = std::make_unique<TStringRowText>(translation_);
        else
            translationRow_ =
                std::make_unique<TFramedTranslationRowText>(rna, shift, mode == kToEnd, sequence.geneticCode);
    } else {
        translation_ = TranslationText(sequence);
        translationRow_ = std::make_unique<TStringRowText>(translation_);
    }
    frameShiftAfter_ = sequence.FrameShift();
    firstCodonAfter_ = sequence.FirstCodonNumber();
    translationKey_ = wanted;
    return *translationRow_;
}

} // namespace tavorix
