#pragma once
// A digestion by several enzymes at once: the fragments come from all their
// cuts together, under the same rule as one enzyme's fragments, and each
// fragment knows which enzymes made its two ends.
#include <cstdint>
#include <string>
#include <vector>

#include "core/enzyme_records.h"
#include "core/sequence.h"
#include "enzymes/digestion.h"

namespace tavorix {

// One place where the molecule is cut, 1..L, and every enzyme that cuts
// there, in the order of the enzymes given.
struct CoupureNommee {
    std::int64_t position = 0;
    std::vector<std::string> enzymes;
    bool operator==(const CoupureNommee&) const = default;
};

// A fragment and the enzymes at its ends; no enzyme at an end of a linear
// molecule.
struct FragmentCombine {
    Fragment fragment;
    std::vector<std::string> enzymesDebut;
    std::vector<std::string> enzymesFin;
};

struct DigestionCombinee {
    std::vector<std::string> enzymes; // every enzyme given, in order
    std::vector<CoupureNommee> coupures;
    std::vector<FragmentCombine> fragments;
};

// The cut positions of each enzyme (as the site search leaves them, or
// empty when it does not cut), combined on a molecule of that length.
struct CoupuresEnzyme {
    std::string enzyme;
    TTableauEntiers positions;
};
DigestionCombinee CombinerCoupures(const std::vector<CoupuresEnzyme>& parEnzyme, std::int64_t length, bool circular);

// Applies every enzyme to the sequence (the results stay in its enzyme
// list, as the table of cut counts leaves them) and combines their cuts.
DigestionCombinee DigererEnsemble(TSequenceGen& sequence, const TListeEnz& enzymes);

// The "Infos" lines of a combined digestion. With one enzyme they are that
// enzyme's lines; with several the first line names them all and the ends
// of each fragment are listed before the fragments.
std::vector<std::string> TexteInfosCombine(const TSequenceGen& sequence, const DigestionCombinee& digestion);

// "EcoRI, BamHI et HindIII".
std::string ListeDesEnzymes(const std::vector<std::string>& enzymes);

} // namespace tavorix
