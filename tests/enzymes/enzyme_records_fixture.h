#pragma once
// Enzyme records for the tests, built as the REBASE reader would fill them.
#include <string>
#include <utility>

#include "core/enzyme_records.h"

namespace tavorix::test {

inline TEnzymeRest EnzymeRecord(std::string nom, std::string site, int coupAval, int decalAval,
                                int coupAmont = kSansCoupure, int decalAmont = 0) {
    TEnzymeRest r;
    r.Nom = std::move(nom);
    r.Site = std::move(site);
    r.Longueur = static_cast<std::uint16_t>(r.Site.size());
    r.CoupAval = static_cast<std::int8_t>(coupAval);
    r.DecalAval = static_cast<std::int8_t>(decalAval);
    r.CoupAmont = static_cast<std::int8_t>(coupAmont);
    r.DecalAmont = static_cast<std::int8_t>(decalAmont);
    return r;
}

} // namespace tavorix::test
