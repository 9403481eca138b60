#pragma once
// The enzyme choice's filter on the number of cuts in the sequences the
// dialog was opened for: every one of them must be cut that many times.
#include <string>
#include <vector>

namespace tavorix {

enum class CritereCoupures {
    Indifferent, // "quel que soit le nombre de coupures"
    UneFois,     // "qui coupent 1 fois"
    DeuxFois,    // "qui coupent 2 fois"
    AuPlus,      // "qui coupent au plus N fois"
    Jamais,      // "qui ne coupent pas du tout"
};

// The largest N of "au plus N fois" the dialog offers.
inline constexpr int kAuPlusMaximum = 100000;

struct FiltreCoupures {
    CritereCoupures critere = CritereCoupures::Indifferent;
    int auPlus = 1; // N of "au plus N fois"

    // counts: the enzyme's cuts in each sequence.
    bool Passe(const std::vector<int>& counts) const;
};

// The choices in the order the dialog lists them.
std::vector<std::string> LibellesCritereCoupures();

// "12 enzymes masquées par les filtres".
std::string TexteEnzymesMasquees(std::size_t count);

} // namespace tavorix
