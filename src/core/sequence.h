#pragma once
// TSequenceGen: one nucleic-acid strand or one protein, with its name, type,
// stored residues, simulated edits, annotations, enzymes searched on it and
// its last comparison. Every reader of residues goes through CurrentResidues().
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/comparaison.h"
#include "core/enzyme_records.h"
#include "core/records.h"
#include "core/sequence_type.h"
#include "core/translation_mode.h"

namespace tavorix {

class TSequenceGen {
public:
    // Stored residues as read or entered, upper case, before any edit. Set
    // once when the object is filled.
    std::string residues;
    std::string name;
    std::string chainId;
    std::string pdbFile;
    std::string description; // lines separated by CR LF
    std::uint32_t colour = 0xFFFF0000;
    std::int32_t residueOffset = 0;
    bool circular = false;
    GeneticCode geneticCode = GeneticCode::Universal;
    bool exportFlag = false; // set only while a writer converts the residues
    TComparaison comparison;
    std::vector<TAnnotation> annotations;
    std::vector<TEdit> edits;
    std::vector<TCoupEnzR> enzymes;
    TFlatHeader header; // what a GenBank or EMBL file said of the entry

    SequenceType Type() const { return type_; }
    int FirstCodonNumber() const { return firstCodon_; }
    int LetterCode() const { return oneLetter_; }
    int FrameShift() const { return frameShift_; }
    TranslationModes TranslationMode() const { return translationMode_; }

    void SetType(SequenceType type);
    void SetLetterCode(int value);
    void SetFrameShift(int value);
    void SetTranslationMode(TranslationModes value);
    void SetFirstCodonNumber(int value) { firstCodon_ = value; }

    // The stored residues with every edit applied, computed anew each call.
    std::string CurrentResidues() const;
    // Its length, without building the text.
    std::size_t CurrentLength() const;
    std::string Strand5to3() const;
    std::string Strand3to5() const;
    std::string RnaString() const;

    // Appends an edit for DNA of either strand at a position below the stored length.
    void AddEdit(const TEdit& edit);
    void UndoLastEdit();
    void ClearEdits() { edits.clear(); }

    void AddAnnotation(const TAnnotation& annotation) { annotations.push_back(annotation); }
    void DeleteAnnotation(int index);
    // The record at index, or the last one when index is past the end.
    TAnnotation GetAnnotation(int index) const;
    void SetAnnotation(int index, const TAnnotation& annotation);
    int AnnotationCount() const { return static_cast<int>(annotations.size()); }
    int EditCount() const { return static_cast<int>(edits.size()); }
    int EnzymeCount() const { return static_cast<int>(enzymes.size()); }

    // Index of the enzyme record of that name, or -1; always -1 unless DNA 5'-3'.
    int FindEnzyme(std::string_view enzymeName) const;

    // Becomes a copy of another sequence (its current residues become ours).
    void Assign(const TSequenceGen& other);

    void BuildComparison(std::string_view alignedText, std::string_view classLine) {
        comparison.BuildComparison(alignedText, classLine);
    }
    void ClearComparison() { comparison.ClearComparison(); }
    bool HasComparison() const { return comparison.HasComparison(); }

    // Type guessed from a residue text (upper case expected).
    static SequenceType GuessType(std::string_view text);

private:
    SequenceType type_ = SequenceType::Dna5to3;
    int firstCodon_ = 0;
    int oneLetter_ = 0;
    std::int32_t frameShift_ = 0;
    TranslationModes translationMode_ = TranslationModes::ToFirstStop;
};

// TSequenceGen::GuessType over a text that comes in pieces, in order: the
// same answer as for the pieces joined, in one pass and without keeping them
// (a reader guesses while it reads). The answer follows from the count of
// each letter, once the letters after the last T and after the last U are
// known: a T rules RNA out and a U DNA, up to the letters that follow them.
class TypeGuess {
public:
    void Add(std::string_view piece);
    SequenceType Result() const;

private:
    std::array<std::uint64_t, 256> counts_{};
    bool sawT_ = false;
    bool sawU_ = false;
    std::uint64_t acguThroughLastT_ = 0; // A, C, G and U up to the last T
    std::uint64_t acgtThroughLastU_ = 0; // A, C, G and T up to the last U
};

// Applies an edit list to residues (the rule CurrentResidues() follows).
std::string ApplyEdits(std::string residues, const std::vector<TEdit>& edits);

} // namespace tavorix
