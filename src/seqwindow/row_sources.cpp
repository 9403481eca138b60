#include "seqwindow/row_sources.h"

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

// The conversion from current residues to a strand row, by sequence type.
CharMap StrandMap(int type, int kind) {
    switch (kind) {
    case kRowDna5to3: return type == kDna5to3 ? Same : type == kDna3to5 ? Complemented : ToDna;
    case kRowDna3to5: return type == kDna3to5 ? Same : type == kDna5to3 ? Complemented : DnaComplemented;
    default: return type == kRna ? Same : type == kDna5to3 ? ToRna : ComplementedRna;
    }
}

// Complements leave out what has no complement, which shortens the row: a
// one-to-one view is then not the row, and the row is built once instead.
bool MapsEveryCharacter(const TRowText& source, CharMap map) {
    if (map == Same || map == ToRna || map == ToDna) return true;
    for (std::int64_t i = 0; i < source.Length(); ++i)
        if (map(source.At(i)) == '\0') return false;
    return true;
}

bool EveryResidueHasAName(const TRowText& source) {
    for (std::int64_t i = 0; i < source.Length(); ++i)
        if (ThreeLetterName(source.At(i)).size() != 3) return false;
    return true;
}

std::string StrandString(const TSequenceGen& sequence, int kind) {
    switch (kind) {
    case kRowDna5to3: return sequence.Strand5to3();
    case kRowDna3to5: return sequence.Strand3to5();
    default: return sequence.RnaString();
    }
}

} // namespace

void TRowSources::Invalidate() {
    key_ = Key{};
    translationKey_ = TranslationKey{};
    residues_.reset();
    translationRow_.reset();
    for (auto& row : rows_) row.reset();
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

const TRowText& TRowSources::Residues(const TSequenceGen& sequence) {
    Refresh(sequence);
    return *residues_;
}

const TRowText& TRowSources::Row(TSequenceGen& sequence, int kind) {
    Refresh(sequence);
    const int type = sequence.Type();
    if (kind == kRowProtein && type != kProtein) return Translation(sequence);
    // The one-letter display is read anew each time: the window sets it before asking.
    const int slot = kind;
    if (kind == kRowProtein) {
        if (sequence.LetterCode() == 1) return *residues_;
        if (!rows_[slot]) {
            if (EveryResidueHasAName(*residues_)) {
                rows_[slot] = std::make_unique<TThreeLetterRowText>(*residues_);
            } else {
                materialized_[slot] = OneToThree(sequence.CurrentResidues());
                rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
            }
        }
        return *rows_[slot];
    }
    if (!rows_[slot]) {
        if (type == kProtein) {
            materialized_[slot].clear();
            rows_[slot] = std::make_unique<TStringRowText>(materialized_[slot]);
        } else if (const CharMap map = StrandMap(type, kind); MapsEveryCharacter(*residues_, map)) {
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
    if (!translationRow_ || !(wanted == translationKey_)) {
        translation_ = TranslationText(sequence);
        frameShiftAfter_ = sequence.FrameShift();
        firstCodonAfter_ = sequence.FirstCodonNumber();
        translationKey_ = wanted;
        translationRow_ = std::make_unique<TStringRowText>(translation_);
    } else {
        sequence.SetFrameShift(frameShiftAfter_);
        sequence.SetFirstCodonNumber(firstCodonAfter_);
    }
    return *translationRow_;
}

} // namespace tavorix
