#pragma once
// Which enzymes the enzyme choice shows: by length of the recognition
// sequence, kind of ends, place of the cut and palindrome.
#include <cstdint>

#include "core/enzyme_records.h"

namespace tavorix {

struct FiltreEnzymes {
    // Bits 1, 2, 4, 8, 16, 32: sites of 4, 5, 6, 7, 8 and more than 8 bases.
    // The first opening shows every kind of end of the 6-base palindromes that
    // cut within their site: EcoRI and BamHI among them.
    std::uint16_t masqueLongueur = 4;
    int bouts = 7;       // sum of 1 blunt, 2 protruding 5', 4 protruding 3'
    int emplacement = 1; // sum of 1 within the site, 2 outside
    int palindrome = 1;  // sum of 1 palindromic, 2 not

    static constexpr std::uint16_t kPlusDeHuit = 32;
    // With no box on in one of the groups ends, place and palindrome nothing is shown.
    bool AuMoinsUnParGroupe() const { return bouts != 0 && emplacement != 0 && palindrome != 0; }
    bool operator==(const FiltreEnzymes&) const = default;
};

// The filter test of one record (the group condition above is the caller's).
bool PasseFiltre(const TEnzymeRest& record, const FiltreEnzymes& filtre);

// Kinds of ends an enzyme leaves, as the ends bits of FiltreEnzymes.
int BoutsDe(const TEnzymeRest& record);

} // namespace tavorix
