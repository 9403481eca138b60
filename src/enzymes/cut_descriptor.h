#pragma once
// The cut descriptor of an enzyme record: every cut counted from the start of
// the site (k = between residues k and k+1 of the site, 0 = before its first
// residue, negative = upstream).
#include "core/enzyme_records.h"

namespace tavorix {

// Sums of two of the record's byte fields wrap in 8 bits, as the stored
// lists were computed.
TCoupures DescripteurCoupures(const TEnzymeRest& record);

} // namespace tavorix
