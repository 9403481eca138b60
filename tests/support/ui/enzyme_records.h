#pragma once
// Enzyme records written in a test: name, site, and where the top strand is
// cut (CoupAval) and how far the bottom cut lies from it (DecalAval).
// Without cut positions, EcoRI's: 5' overhang of 4.
#include <cstdint>

#include "core/enzyme_records.h"

namespace tavorix::test {

inline TEnzymeRest Record(const char* name, const char* site, int coupAval = -5, int decalAval = 4) {
    TEnzymeRest r;
    r.Nom = name;
    r.Site = site;
    r.Longueur = static_cast<std::uint16_t>(r.Site.size());
    r.CoupAval = static_cast<std::int8_t>(coupAval);
    r.DecalAval = static_cast<std::int8_t>(decalAval);
    return r;
}

} // namespace tavorix::test
