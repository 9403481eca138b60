#pragma once
// "Rechercher..." of the enzyme choice: which enzymes cut a sequence between
// two positions, or recognise it at a position, and how the answer changes
// the checked enzymes. Also the field rules of the small search dialog.
#include <string>
#include <string_view>
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

enum class EnzymeSearchMode : int {
    Replace = 0,     // "Remplacer la sélection par..."
    Add = 1,         // "Ajouter à la sélection..."
    ChooseAmong = 2, // "Choisir parmi la sélection..."
    Remove = 3,      // "Retirer de la sélection..."
};

// For each record, whether one of its sites (either strand) covers residue
// position (1-based) of text. On a circular text sites over the origin count.
std::vector<bool> RecogniseAtPosition(const TListeEnz& records, std::string_view text, bool circular, int position);

// For each record, whether it cuts one strand of text between positions a
// and b: a cut at c (between residues c and c + 1, as the digestion window
// numbers its cuts) counts when a <= c <= b, so that a = b = c finds the
// enzymes cutting at c. Cuts on either strand of sites on either strand
// count; on a circular text the cuts beyond the ends are brought back into
// the molecule.
std::vector<bool> CutBetween(const TListeEnz& records, std::string_view text, bool circular, int a, int b);

// What the search dialog tells of that rule, under its positions.
std::string CutPositionExplanation();

// Applies the answer to the check states (same length) in the given mode.
void ApplySearch(std::vector<bool>& coches, const std::vector<bool>& qualifies, EnzymeSearchMode mode);

// The fields of the search dialog: a, b ("entre les positions a et b") and
// p ("à la position p"), each from 1 to the maximum (1 000 000, then the
// chosen sequence's length). b may be typed below a while it is being typed
// (its first digits are a smaller number); once its typing ends, and when a
// grows, b is raised to a.
class EnzymeSearchFields {
public:
    static constexpr int kMaximum = 1'000'000;

    int A() const { return a_; }
    int B() const { return b_; }
    int P() const { return p_; }
    int MinimumB() const { return a_; }
    int Maximum() const { return maximum_; }

    void SetA(int value);
    void SetB(int value);
    void SetP(int value);
    // The typing of a field ended (it lost the focus, Enter, or OK).
    void FinishEditing();
    // A sequence of length residues was chosen: the fields cannot exceed it.
    void ChooseSequence(int length);

private:
    int Clamp(int value, int low) const;
    int a_ = 1, b_ = 1, p_ = 1;
    int maximum_ = kMaximum;
};

} // namespace tavorix
