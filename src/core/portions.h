#pragma once
// Lists of position ranges such as "2-5,8-10".
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/outcome.h"

namespace tavorix {

struct TPortion {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::int32_t offset = 0; // position of its first character in all portions joined
    bool operator==(const TPortion&) const = default;
};

enum class PortionsReason {
    Read,
    Unreadable, // no valid portion: "Erreur dans la définition des portions à copier"
};

// Reads the portions of the text into list, up to the first one that cannot
// be read. Without any valid portion the list is empty and the outcome says
// "Erreur dans la définition des portions à copier".
Outcome<PortionsReason> ParsePortions(std::string_view text, std::vector<TPortion>& list);

} // namespace tavorix
