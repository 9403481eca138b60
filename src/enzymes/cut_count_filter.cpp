/*
 * Tests an enzyme's cut counts against the chosen criterion, and gives the dialog's labels and the
 * text for hidden enzymes.
 */
#include "enzymes/cut_count_filter.h"

#include <algorithm>

#include "core/encoding.h"

namespace tavorix {

bool FiltreCoupures::Passe(const std::vector<int>& counts) const {
    // all_of is true on an empty list, so with no sequences every criterion passes.
    auto every = [&counts](auto test) { return std::all_of(counts.begin(), counts.end(), test); };
    switch (critere) {
    case CritereCoupures::UneFois:
        return every([](int n) { return n == 1; });
    case CritereCoupures::DeuxFois:
        return every([](int n) { return n == 2; });
    case CritereCoupures::AuPlus:
        // Inclusive: with auPlus 2, counts of 0, 1 and 2 pass.
        return every([this](int n) { return n <= auPlus; });
    case CritereCoupures::Jamais:
        return every([](int n) { return n == 0; });
    case CritereCoupures::Indifferent:
        break;
    }
    return true;
}

std::vector<std::string> LibellesCritereCoupures() {
    // Each label sits at the index of its CritereCoupures enumerator, so both orders must change
    // together.
    return {Fr("quel que soit le nombre de coupures"), "qui coupent 1 fois", "qui coupent 2 fois",
            "qui coupent au plus N fois", "qui ne coupent pas du tout"};
}

std::string TexteEnzymesMasquees(std::size_t count) {
    // Only exactly one takes the singular; zero gets the plural.
    if (count == 1) return Fr("1 enzyme masquée par les filtres");
    return std::to_string(count) + Fr(" enzymes masquées par les filtres");
}

} // namespace tavorix
