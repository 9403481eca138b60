/*
 * Keeps a sequence's type-dependent settings consistent, derives its current text by replaying the
 * edit list over the stored residues, and guesses a type from letter counts. Every strand or RNA
 * view starts from CurrentResidues(), and CurrentLength() mirrors ApplyEdits, so the two must
 * change together. Assign flattens another sequence's edits into its own residues. TypeGuess adds
 * up letter counts piece by piece, and Result() scores DNA, RNA and protein from them.
 */
#include "core/sequence.h"

#include "core/alphabet.h"

namespace tavorix {

// Protein fixes frame shift 0, first codon 4 and the first-stop mode, and a nucleic type clears
// the letter code. Call it before the setters below, since a later SetType overwrites what they
// stored.
void TSequenceGen::SetType(SequenceType type) {
    type_ = type;
    if (type == SequenceType::Protein) {
        frameShift_ = 0;
        firstCodon_ = 4;
        translationMode_ = TranslationModes::ToFirstStop;
    } else {
        oneLetter_ = 0;
    }
}

// The setters keep the same rule: the letter code holds only for protein, and frame shift and
// translation mode only for nucleic types. Otherwise the fixed value is stored.
void TSequenceGen::SetLetterCode(int value) { oneLetter_ = type_ == SequenceType::Protein ? value : 0; }
void TSequenceGen::SetFrameShift(int value) { frameShift_ = type_ == SequenceType::Protein ? 0 : value; }
void TSequenceGen::SetTranslationMode(TranslationModes value) {
    translationMode_ = type_ == SequenceType::Protein ? TranslationModes::ToFirstStop : value;
}

// Edits are replayed in list order, each position read in the text left by the ones before. For
// example, "ACGT" with a deletion at 2 gives "AGT"; an insertion of C at 4 then has index 3, equal
// to the size, so it appends to give "AGTC".
std::string ApplyEdits(std::string text, const std::vector<TEdit>& edits) {
    for (const TEdit& edit : edits) {
        // Positions outside the text can only come from a caller's mistake: skip them.
        if (edit.position < 1) continue;
        const auto index = static_cast<std::size_t>(edit.position - 1);
        switch (edit.kind) {
        case EditKind::Deletion:
            if (index < text.size()) text.erase(index, 1);
            break;
        case EditKind::Insertion:
            if (index <= text.size()) text.insert(index, 1, edit.residue);
            break;
        case EditKind::Substitution:
            if (index < text.size()) text[index] = edit.residue;
            break;
        }
    }
    return text;
}

std::string TSequenceGen::CurrentResidues() const {
    if (edits.empty()) return residues;
    return ApplyEdits(residues, edits);
}

// Follows ApplyEdits on the length alone: an edit outside the text is
// skipped there, so it changes nothing here.
std::size_t TSequenceGen::CurrentLength() const {
    // Starts from the stored length and moves by one for each deletion or insertion that
    // ApplyEdits would carry out; the comparisons add or subtract a bool, 0 or 1.
    std::size_t length = residues.size();
    for (const TEdit& edit : edits) {
        if (edit.position < 1) continue;
        const auto index = static_cast<std::size_t>(edit.position - 1);
        switch (edit.kind) {
        case EditKind::Deletion:
            length -= index < length;
            break;
        case EditKind::Insertion:
            length += index <= length;
            break;
        case EditKind::Substitution:
            break;
        }
    }
    return length;
}

// Protein gives an empty string here and in the two views below.
std::string TSequenceGen::Strand5to3() const {
    switch (type_) {
    case SequenceType::Dna5to3:
        return CurrentResidues();
    case SequenceType::Dna3to5:
        return Complement(CurrentResidues());
    case SequenceType::Rna:
        return ReverseTranscribe(CurrentResidues());
    default:
        return {};
    }
}

std::string TSequenceGen::Strand3to5() const {
    switch (type_) {
    case SequenceType::Dna3to5:
        return CurrentResidues();
    case SequenceType::Dna5to3:
        return Complement(CurrentResidues());
    case SequenceType::Rna:
        return Complement(ReverseTranscribe(CurrentResidues()));
    default:
        return {};
    }
}

std::string TSequenceGen::RnaString() const {
    switch (type_) {
    case SequenceType::Rna:
        return CurrentResidues();
    case SequenceType::Dna5to3:
        return Transcribe(CurrentResidues());
    case SequenceType::Dna3to5:
        return ComplementaryRna(CurrentResidues());
    default:
        return {};
    }
}

void TSequenceGen::AddEdit(const TEdit& edit) {
    // Edits on RNA or protein are dropped without notice; the bound is the stored length, not the
    // current one.
    if (IsDna(type_) && edit.position < static_cast<std::int64_t>(residues.size())) edits.push_back(edit);
}

void TSequenceGen::UndoLastEdit() {
    if (!edits.empty()) edits.pop_back();
}

void TSequenceGen::DeleteAnnotation(int index) {
    if (index >= 0 && index < AnnotationCount()) annotations.erase(annotations.begin() + index);
}

TAnnotation TSequenceGen::GetAnnotation(int index) const {
    if (annotations.empty()) return {};
    // Any index out of range, negative included, yields the last record.
    if (index < 0 || index >= AnnotationCount()) return annotations.back();
    return annotations[index];
}

void TSequenceGen::SetAnnotation(int index, const TAnnotation& annotation) {
    if (index >= 0 && index < AnnotationCount()) annotations[index] = annotation;
}

// The name must match the Nom field exactly, and the first match wins.
int TSequenceGen::FindEnzyme(std::string_view enzymeName) const {
    if (type_ != SequenceType::Dna5to3) return -1;
    for (int i = 0; i < EnzymeCount(); ++i)
        if (enzymes[i].Nom == enzymeName) return i;
    return -1;
}

void TSequenceGen::Assign(const TSequenceGen& other) {
    residues = other.CurrentResidues();
    // type_ is copied directly rather than through SetType, so the frame shift, first codon,
    // letter code and translation mode stay this object's own, as do colour and exportFlag.
    type_ = other.type_;
    name = other.name;
    pdbFile = other.pdbFile;
    chainId = other.chainId;
    residueOffset = other.residueOffset;
    circular = other.circular;
    geneticCode = other.geneticCode;
    description = other.description;
    header = other.header;
    annotations = other.annotations;
    enzymes.resize(other.enzymes.size());
    for (std::size_t i = 0; i < other.enzymes.size(); ++i)
        enzymes[i].CopyFrom(other.enzymes[i]);
    comparison = other.comparison;
    edits.clear(); // already in the residues: applied again they would delete or insert twice
}

SequenceType TSequenceGen::GuessType(std::string_view text) {
    TypeGuess guess;
    guess.Add(text);
    return guess.Result();
}

namespace {

// The letters of text after its last `letter`, counted among `of`.
std::uint64_t CountAfterLast(std::string_view text, std::size_t last, std::string_view of) {
    std::uint64_t count = 0;
    for (std::size_t i = last + 1; i < text.size(); ++i)
        count += of.find(text[i]) != std::string_view::npos;
    return count;
}

} // namespace

void TypeGuess::Add(std::string_view piece) {
    for (char c : piece)
        ++counts_[static_cast<unsigned char>(c)];
    const auto count = [this](std::string_view letters) {
        std::uint64_t sum = 0;
        for (char c : letters)
            sum += counts_[static_cast<unsigned char>(c)];
        return sum;
    };
    // counts_ already holds this piece, so the running total minus the letters after the last T
    // counts every A, C, G and U up to that T over all pieces. A piece without a T keeps the
    // earlier value.
    if (const auto t = piece.rfind('T'); t != std::string_view::npos) {
        sawT_ = true;
        acguThroughLastT_ = count("ACGU") - CountAfterLast(piece, t, "ACGU");
    }
    if (const auto u = piece.rfind('U'); u != std::string_view::npos) {
        sawU_ = true;
        acgtThroughLastU_ = count("ACGT") - CountAfterLast(piece, u, "ACGT");
    }
}

SequenceType TypeGuess::Result() const {
    const auto count = [this](std::string_view letters) {
        std::int64_t sum = 0;
        for (char c : letters)
            sum += static_cast<std::int64_t>(counts_[static_cast<unsigned char>(c)]);
        return sum;
    };
    // Letters only proteins hold decide at once.
    if (count("EFILOPQW") > 0) return SequenceType::Protein;
    // Each base scores 2 for the nucleic acids it may belong to and 1 for
    // protein, each other code 3 for protein; a T puts RNA at -10000 and a U
    // DNA, from where the bases after it score again.
    const std::int64_t acgt = count("ACGT"), acgu = count("ACGU");
    // For "ACGU" there is no T, and the U has A, C and G before it, so acgtThroughLastU_ is 3.
    // That gives dna = -10000 + 2*(3-3), rna = 2*4 = 8 and protein = 4, so the result is Rna.
    const std::int64_t dna = sawU_ ? -10000 + 2 * (acgt - static_cast<std::int64_t>(acgtThroughLastU_)) : 2 * acgt;
    const std::int64_t rna = sawT_ ? -10000 + 2 * (acgu - static_cast<std::int64_t>(acguThroughLastT_)) : 2 * acgu;
    const std::int64_t protein = count("ACGTU") + 3 * count("DHKMNRSVY");
    // Ties go to DNA over RNA, and to a nucleic type over protein.
    if (dna >= rna) return dna >= protein ? SequenceType::Dna5to3 : SequenceType::Protein;
    return rna >= protein ? SequenceType::Rna : SequenceType::Protein;
}

} // namespace tavorix
