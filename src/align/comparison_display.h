#pragma once
// The values of the comparison options dialog: per comparison class
// (0 different, 1 identical, 2 equivalent, 3 related) a colour and a viewer
// style. One set lives for the whole program, so the choices made for one
// sequence are handed on to the next ones.
#include <array>
#include <cstdint>

#include "core/comparaison.h"

namespace tavorix {

struct ComparisonDisplay {
    std::array<std::uint32_t, kClassCount> colours{0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000};
    std::array<std::uint8_t, kClassCount> styles{}; // 0 spheres ... 5 wireframe

    static ComparisonDisplay From(const TComparaison& record) { return {record.colours, record.styles}; }
    void ApplyTo(TComparaison& record) const {
        record.colours = colours;
        record.styles = styles;
    }
    bool operator==(const ComparisonDisplay&) const = default;
};

} // namespace tavorix
