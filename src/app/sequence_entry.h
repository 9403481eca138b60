#pragma once
// TSaisieSeq's state without its widgets: the typed text (FASTA style), the
// "1er titre" field, the type choice and "Circulaire", and the sequences the
// last parse made. The dialog copies its fields in and out; tests drive it
// directly. Texts are Windows-1252, lines separated by "\n" (a CR before it
// is dropped).
#include <string>
#include <vector>

#include "core/sequence.h"
#include "core/sequence_set.h"
#include "core/sequence_type.h"

namespace tavorix {

class TSequenceEntry {
public:
    static constexpr int kResiduesPerLine = 60;
    static constexpr std::size_t kNameLength = 20;

    std::string text;
    std::string firstTitle; // "1er titre"

    // Which of the two was typed last: a title typed in "1er titre" after the
    // text's first title line was written (by the user or by "Vérifier")
    // names the first sequence; text typed afterwards names it again.
    void FirstTitleTyped() { firstTitleTypedLast_ = true; }
    void TextTyped() { firstTitleTypedLast_ = false; }

    SequenceType Type() const { return type_; }
    // Choosing a type other than DNA hides and unchecks "Circulaire".
    void ChooseType(SequenceType type);
    bool CircularShown() const { return IsDna(type_); }
    bool Circular() const { return circular_; }
    // Ignored while "Circulaire" is hidden: only DNA is circular.
    void SetCircular(bool circular) { circular_ = circular && CircularShown(); }

    // Builds the result from the text: a title line ">..." starts a sequence,
    // other lines add their letters of the chosen type's strict alphabet.
    // Residues before any title go to a sequence titled from "1er titre"
    // ("Sans Nom" when empty). An empty text gives an empty result.
    void Parse();
    // "Vérifier": parses, rewrites the text in normal form (">" title, then
    // residues in lines of 60) and sets the count label ("1 séquence").
    void Check();

    const std::vector<TSequenceGen>& Result() const { return result_; }
    const std::string& CountLabel() const { return countLabel_; }

private:
    TSequenceGen& StartSequence(const std::string& title);
    void AddResidues(TSequenceGen& sequence, const std::string& line) const;

    SequenceType type_ = SequenceType::Dna5to3;
    bool circular_ = false;
    bool firstTitleTypedLast_ = false;
    std::vector<TSequenceGen> result_;
    std::string countLabel_;
};

// The letters of a line that belong to a type's strict alphabet, upper-cased
// (A C G T for DNA, A C G U for RNA, the twenty amino acids for protein).
std::string StrictResidues(const std::string& line, SequenceType type);

// Appends copies of the entered sequences after the rows (label = name,
// shift 0); returns how many were appended.
int AppendEnteredSequences(TSequenceSet& rows, const std::vector<TSequenceGen>& entered);

} // namespace tavorix
