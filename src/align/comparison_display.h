#pragma once
// The values of the comparison options dialog: per comparison class a colour
// and a viewer style. One set lives for the whole program, so the choices made for one
// sequence are handed on to the next ones.
#include <cstdint>

#include "core/comparaison.h"

namespace tavorix {

struct ComparisonDisplay {
    PerClass<std::uint32_t> colours{{0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000}};
    PerClass<ViewerStyle> styles{}; // spheres for every class

    static ComparisonDisplay From(const TComparaison& record) { return {record.colours, record.styles}; }
    void ApplyTo(TComparaison& record) const {
        record.colours = colours;
        record.styles = styles;
    }
    bool operator==(const ComparisonDisplay&) const = default;
};

} // namespace tavorix
