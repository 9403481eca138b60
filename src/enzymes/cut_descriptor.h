#pragma once
// The cut descriptor of an enzyme record: every cut counted from the start of
// the site (k = between residues k and k+1 of the site, 0 = before its first
// residue, negative = upstream).
#include <vector>

#include "core/enzyme_records.h"

namespace tavorix {

// Sums of two of the record's byte fields wrap in 8 bits, as the stored
// lists were computed.
TCoupures DescripteurCoupures(const TEnzymeRest& record);

// The bottom-strand cut after the site, from the site's last residue:
// CoupAval + DecalAval, wrapped in 8 bits.
int CoupureBasAval(const TEnzymeRest& record);

// One cut of one site drawn as a step: the cut on the stored (top) strand
// and on the complementary (bottom) strand, as positions of the sequence.
struct MarcheCoupure {
    std::int32_t haut = 0;
    std::int32_t bas = 0;
    bool operator==(const MarcheCoupure&) const = default;
};

// The steps of a site found at site (signed site position): one, or two for
// an enzyme that also cuts upstream (upstream first). A site on the
// complementary strand is the enzyme turned round: its bottom cut falls on
// the stored strand.
std::vector<MarcheCoupure> MarchesCoupure(std::int32_t site, const TCoupures& cuts);

} // namespace tavorix
